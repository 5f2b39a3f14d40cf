#!/usr/bin/env bash
# Fails when two folders of src/ include each other, directly or through other folders: the
# layers of the program point down only. Prints each such pair with one road each way.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
cd "$ROOT/src"

# One line per include across folders: "from-folder to-folder".
find . -name '*.h' -o -name '*.cpp' | sed 's|^\./||' | while read -r file; do
  from="$(dirname "$file")"
  if [[ $from == . ]]; then continue; fi
  sed -n 's|^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*|\1|p' "$file" | while read -r included; do
    to="$(dirname "$included")"
    if [[ $to != . && $to != "$from" && -e $included ]]; then echo "$from $to"; fi
  done
done | sort -u | awk '
  { edge[$1] = edge[$1] " " $2; nodes[$1]; nodes[$2] }
  # Depth-first search from start; parent[] keeps the road to every folder reached.
  function reach(start,    stack, top, n, next_, i, k, list) {
    delete seen; delete parent
    stack[top = 1] = start; seen[start] = 1
    while (top > 0) {
      n = stack[top--]
      k = split(edge[n], list, " ")
      for (i = 1; i <= k; i++) {
        next_ = list[i]
        if (!(next_ in seen)) { seen[next_] = 1; parent[next_] = n; stack[++top] = next_ }
      }
    }
  }
  function road(start, end,    r, n) {
    r = end
    for (n = end; n != start; n = parent[n]) r = parent[n] " -> " r
    return r
  }
  END {
    for (a in nodes) {
      reach(a)
      for (b in seen) if (b != a) { reaches[a, b] = road(a, b) }
    }
    bad = 0
    for (a in nodes) for (b in nodes)
      if (a < b && ((a, b) in reaches) && ((b, a) in reaches)) {
        printf "%s and %s include each other:\n  %s\n  %s\n", a, b, reaches[a, b], reaches[b, a]
        bad++
      }
    if (bad) { printf "%d pairs of folders include each other\n", bad; exit 1 }
    print "layers: no two folders of src/ include each other"
  }'
