#!/usr/bin/env bash
# Checks the house rules of src/ over its #include lines:
#  - a folder includes only its own headers and those of lower layers;
#  - Qt only in src/ui and src/app;
#  - sqlite3.h only in src/platform and src/dictionary.
# Every include of our own names its folder from src/ ("engine/clause/clause_host.h").
# Prints each breach and exits 1 when there is one. Usage: tools/check-layers.sh [source root]
set -euo pipefail
root=${1:-$(dirname "$0")/..}
cd "$root"

# Layers from the bottom up, as the CMake libraries link. Folders of one rank do not include each
# other; the main window (workbench) opens the post editor and the dictionary forms (maintenance).
layers='
platform 1
tamil 2
dictionary 3
morphology 4
engine/clause 5
engine/sentence 6
ui/common 7
ui/post_editor 8
ui/maintenance 8
ui/workbench 9
app 10
'

grep -rHnE --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include' src | sort |
  awk -v layers="$layers" '
    BEGIN {
      n = split(layers, lines, "\n")
      for (i = 1; i <= n; i++)
        if (split(lines[i], f, " ") == 2) rank[f[1]] = f[2]
    }
    # The layer of a path below src/ (or of an include path): its longest known folder prefix.
    function layer_of(path,   parts, k, first, two) {
      k = split(path, parts, "/")
      first = parts[1]
      two = (k > 1) ? parts[1] "/" parts[2] : ""
      if (two in rank) return two
      if (first in rank) return first
      return ""
    }
    function breach(message) {
      printf "%s:%s: %s\n", file, lineno, message
      failed = 1
    }
    {
      colon1 = index($0, ":")
      file = substr($0, 1, colon1 - 1)
      rest = substr($0, colon1 + 1)
      colon2 = index(rest, ":")
      lineno = substr(rest, 1, colon2 - 1)
      text = substr(rest, colon2 + 1)

      own = layer_of(substr(file, 5))
      if (own == "") { breach("a folder of no known layer: rank it in tools/check-layers.sh"); next }
      gui = (own ~ /^(ui\/|app$)/)

      if (match(text, /<[^>]+>/)) {
        header = substr(text, RSTART + 1, RLENGTH - 2)
        if (!gui && (header ~ /^Q/ || header ~ /^q[a-z_]*\.h$/))
          breach("Qt header <" header "> below src/ui")
        if (header == "sqlite3.h" && own != "platform" && own != "dictionary")
          breach("<sqlite3.h> outside src/platform and src/dictionary")
        next
      }
      if (!match(text, /"[^"]+"/)) next
      header = substr(text, RSTART + 1, RLENGTH - 2)
      if (header ~ /(^|\/)\.\.\//) { breach("\"" header "\": name the header by its path from src/"); next }
      if (header == "sqlite3.h" && own != "platform" && own != "dictionary")
        breach("sqlite3.h outside src/platform and src/dictionary")
      target = layer_of(header)
      if (target == "" || target == own) next
      if (rank[target] >= rank[own])
        breach(own " includes \"" header "\" of the layer " target ", which is not below it")
    }
    END { exit failed }
  ' || {
  echo "Layer rules broken (see src/engine/README.md and README.md, Layout)." >&2
  exit 1
}
