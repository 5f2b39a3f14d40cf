#!/usr/bin/env bash
# Checks the layers of src/ against README.md's "Layout": its table names the folders lowest
# first, and a folder includes only folders of the rows before its own. Folders named in one row
# are one level and include none of each other; a folder not in the table fails, so a new one is
# placed there first. Prints every pair of folders that breaks the order, with one include each,
# and every include written through "../", which would reach past the order unseen.
#
# Then counts the member definitions ("Class::member(" at the start of a line of a .cpp) that
# stand outside the folder whose files declare their class. Only the shared windows, those whose
# description stays in src/forms/ (src/forms/tformN.h), have their behaviour in the folders of the
# subsystems; a definition outside its class's folder for any other class fails.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
cd "$ROOT"

# The levels: "level folder" for every folder of the Layout table, the files at the top of src/
# (the entry) as ".".
levels="$(awk '
  /^## / { inside = ($0 == "## Layout"); next }
  inside && /^\| `src\// {
    level++
    row = $0
    sub(/^\|/, "", row)
    sub(/\|.*$/, "", row)
    while (match(row, /`src\/[^`]*`/)) {
      folder = substr(row, RSTART + 5, RLENGTH - 6)
      row = substr(row, RSTART + RLENGTH)
      sub(/\/$/, "", folder)
      if (folder ~ /\.(cpp|h)$/) folder = "."
      print level, folder
    }
  }
  inside && /^$/ && level { exit }' README.md)"
if [[ -z "$levels" ]]; then
  echo "layers: README.md has no Layout table of the folders of src/"
  exit 1
fi

cd src
status=0

# The files of src/, then every include line of them as "file:line"; an include counts when it
# names a file of src/ ("folder/name.h", in quotes or angle brackets).
{
  echo "$levels" | sed 's/^/level /'
  find . \( -name '*.h' -o -name '*.cpp' \) -printf 'file %P\n'
  grep -rE --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<][^">]+[">]' . || true
} | awk '
  function folder(path) { return sub(/\/[^\/]*$/, "", path) ? path : "." }
  $1 == "level" && NF == 3 { level[$3] = $2; next }
  $1 == "file" && NF == 2 { exists[$2] = 1; folders[folder($2)] = 1; next }
  {
    file = substr($0, 3, index($0, ":") - 3)
    included = $0
    sub(/^[^:]*:[[:space:]]*#[[:space:]]*include[[:space:]]*["<]/, "", included)
    sub(/[">].*$/, "", included)
    # A path through "../" names a file past the folder the order would see: the order cannot
    # place it, so it is refused whatever it reaches.
    if (included ~ /(^|\/)\.\.\//) {
      printf "%s includes through \"../\", which README.md'"'"'s Layout cannot place:\n  %s\n", file, substr($0, 3)
      dotted++
      next
    }
    from = folder(file); to = folder(included)
    if (to == from || !(included in exists) || (from in level && to in level && level[to] < level[from]))
      next
    if (!((from, to) in bad)) {
      bad[from, to] = 1
      how = (from in level && to in level) ? (level[to] == level[from] ? "beside it in one row" : "after it") : ""
      if (how != "")
        printf "%s includes %s, listed %s in README.md'"'"'s Layout:\n  %s\n", from, to, how, substr($0, 3)
      count++
    }
  }
  END {
    for (f in folders)
      if (!(f in level)) { printf "%s is not in README.md'"'"'s Layout\n", f; missing++ }
    if (count + missing + dotted) {
      printf "%d pairs of folders against the order of README.md'"'"'s Layout, %d includes through \"../\"\n", count, dotted
      exit 1
    }
    print "layers: every include of src/ follows the order of README.md'"'"'s Layout"
  }' || status=1

# The classes, "class Name folder shared", from their declarations in the headers and sources;
# then every line of a source that starts a definition of a member.
{
  grep -rE --include='*.h' --include='*.cpp' '^[[:space:]]*(class|struct)[[:space:]]+[A-Za-z_][A-Za-z_0-9]*([[:space:]]+final)?[[:space:]]*([:{]|$)' . |
    awk '{
      file = substr($0, 3, index($0, ":") - 3)
      line = substr($0, index($0, ":") + 1)
      sub(/^[[:space:]]*(class|struct)[[:space:]]+/, "", line)
      sub(/[^A-Za-z_0-9].*$/, "", line)
      dir = file; if (!sub(/\/[^\/]*$/, "", dir)) dir = "."
      print "class", line, dir, (file ~ /^forms\/tform[0-9]+\.h$/ ? 1 : 0)
    }'
  grep -rE --include='*.cpp' '^[A-Za-z_~].*::[~A-Za-z_0-9]+[[:space:]]*\(' . | grep -vE ':(return|#)|;[[:space:]]*$' || true
} | awk '
  $1 == "class" && NF == 4 {
    home[$2, $3] = 1; known[$2] = 1
    if ($4) shared[$2] = 1
    next
  }
  {
    file = substr($0, 3, index($0, ":") - 3)
    line = substr($0, index($0, ":") + 1)
    if (!match(line, /([A-Za-z_][A-Za-z_0-9]*::)+(~?[A-Za-z_][A-Za-z_0-9]*|operator[^A-Za-z_0-9(]*)[[:space:]]*\(/)) next
    # What stands before the name is a return type: no assignment, no open call.
    before = substr(line, 1, RSTART - 1)
    if (before ~ /[=;]/ || gsub(/\(/, "(", before) != gsub(/\)/, ")", before)) next
    name = substr(line, RSTART, RLENGTH)
    sub(/[[:space:]]*\($/, "", name)
    n = split(name, parts, "::")
    class = parts[n - 1]
    if (!(class in known)) next
    dir = file; if (!sub(/\/[^\/]*$/, "", dir)) dir = "."
    total++
    if ((class, dir) in home) next
    outside++
    if (!((class, dir) in counted)) list[class] = list[class] " " dir
    counted[class, dir]++
    if (!(class in shared)) { stray++; if (!(class in strays)) strays[class] = file }
  }
  END {
    for (class in list) {
      k = split(list[class], dirs, " ")
      line = ""
      for (i = 1; i <= k; i++) line = line " " dirs[i] " " counted[class, dirs[i]]
      printf "  %s%s:%s\n", class, (class in shared ? "" : " (not a shared window, e.g. " strays[class] ")"), line | "sort -V"
    }
    close("sort -V")
    printf "members: %d of %d member definitions stand outside their class'"'"'s folder", outside, total
    if (stray) { printf ", %d of them of classes that are not shared windows\n", stray; exit 1 }
    print ", all of shared windows"
  }' || status=1

exit "$status"
