#!/usr/bin/env bash
# Runs clang-tidy over our own sources with the compile commands of the test build; fails on any finding.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=build/test
out=build/tidy

# clang cannot read gcc's precompiled headers, so each target includes the plain header in their place.
mkdir -p $out
(cd $build && find . -name cmake_pch.hxx) | while read -r pch; do
    mkdir -p "$out/$(dirname "$pch")"
    cp "$build/$pch" "$out/$pch"
done
sed -e "s#$root/$build/\(\S*\)/cmake_pch\.hxx#$root/$out/\1/cmake_pch.hxx#g" \
    -e 's# -Wshadow=local##g; s# -Winvalid-pch##g' \
    $build/compile_commands.json >$out/compile_commands.json

# Arguments narrow the run to the files that match them. Only the findings are shown.
run-clang-tidy -quiet -j "${JOBS:-6}" -p $out "${@:-$root/(src|tests|tools|bench)/}" 2>&1 |
    { grep -vE '^(clang-tidy-14 |[0-9]+ warnings? generated\.$)' || true; }
