#!/usr/bin/env bash
# Runs tools/layers on a small tree of folders, with an include up a floor in each way that one can be
# written, and checks that it lists them all and nothing else: layers.sh TOOL
set -euo pipefail
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
src=$folder/src

# file PATH [LINE...]: writes PATH below the tree, with those lines.
file() {
    mkdir -p "$(dirname "$src/$1")"
    printf '%s\n' "${@:2}" >"$src/$1"
}
file engine/Base.h '#pragma once'
file kit/Part.h '#pragma once'
file menus/Menu.h '#pragma once' '#include "net/Login.h"'
file social/Buddy.h '#pragma once'
file net/Login.h '#pragma once' '#include "socket/Local.h"'
file net/socket/Local.h '#pragma once'
file net/socket/Bus.cpp '#include "Local.h"' '#include "../../menus/Menu.h"'
file net/Quoted.cpp '#include "menus/Menu.h"'
file data/Angled.cpp '#include <menus/Menu.h>' '#include <vector>'
file shell/Tight.cpp '#include"social/Buddy.h"' '  #  include "engine/Base.h"'
file shell/Through.cpp '#include "shell/root/../../social/Buddy.h"'
file shell/root/Registry.cpp '#include "menus/Menu.h"' '#include "social/Buddy.h"'
file kit/Other.hpp '#include "../menus/Menu.h"'
file engine/Up.inl '#include "kit/Part.h"'
file menus/Notes.txt '#include "menus/Menu.h"'

status=0
"$1" "$src" >"$folder/out" || status=$?
cat >"$folder/expected" <<'LIST'
7 folders, 21 pairs, 7 tied by includes
7 includes up a floor
  src/data/Angled.cpp includes menus/Menu.h
  src/engine/Up.inl includes kit/Part.h
  src/kit/Other.hpp includes ../menus/Menu.h
  src/net/Quoted.cpp includes menus/Menu.h
  src/net/socket/Bus.cpp includes ../../menus/Menu.h
  src/shell/Through.cpp includes shell/root/../../social/Buddy.h
  src/shell/Tight.cpp includes social/Buddy.h
LIST
diff "$folder/expected" "$folder/out" || { echo "tools/layers listed other includes than those up a floor"; exit 1; }
[[ $status == 1 ]] || { echo "tools/layers ended with $status, not 1, on includes up a floor"; exit 1; }
