#!/usr/bin/env bash
# Fails when two folders of src/ include each other, directly or through other folders: the
# layers of the program point down only (README.md, "Layout"). Prints each such pair with one
# road each way.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
cd "$ROOT/src"

# The files of src/, then every include line of them as "file:line"; an include counts when it
# names a file of src/ ("folder/name.h", in quotes or angle brackets).
{
  find . \( -name '*.h' -o -name '*.cpp' \) -printf 'file %P\n'
  grep -rE --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<][^">]+[">]' . || true
} | awk '
  function folder(path) { return sub(/\/[^\/]*$/, "", path) ? path : "." }
  $1 == "file" && NF == 2 { exists[$2] = 1; next }
  {
    file = substr($0, 3, index($0, ":") - 3)
    included = $0
    sub(/^[^:]*:[[:space:]]*#[[:space:]]*include[[:space:]]*["<]/, "", included)
    sub(/[">].*$/, "", included)
    from = folder(file); to = folder(included)
    if (from != "." && to != "." && to != from && (included in exists) && !((from, to) in known)) {
      known[from, to] = 1
      edge[from] = edge[from] " " to
      nodes[from]; nodes[to]
    }
  }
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
