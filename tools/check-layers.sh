#!/usr/bin/env bash
# Fails when a file includes a header of a layer that it must not depend on. Includes point one way:
#   app → screens → shell → core, touch → util → runtime
#         screens → quiz → exercise_types → exercise → util
set -euo pipefail
cd "$(dirname "$0")/.."

# Each folder and the layers that its files may include, besides its own.
declare -A below=(
    [src/runtime]=""
    [src/util]="runtime"
    [src/touch]="util runtime"
    [src/core]="util runtime"
    [src/exercise]="util runtime"
    [src/exercise_types]="exercise util runtime"
    [src/quiz]="exercise_types exercise util runtime"
    [src/shell]="core touch util runtime"
    [src/screens]="shell core touch quiz exercise_types exercise util runtime"
    [src/app]="screens shell core touch quiz exercise_types exercise util runtime"
    [tools/skinpack]="runtime"
    # The builder checks a course against the names of the exercise kinds, a header of constants.
    [tools/coursepack]="quiz runtime"
    [tests/support]="util runtime"
    [tests/quiz_driver]="support quiz exercise_types exercise util runtime"
    [tests/app_driver]="quiz_driver support app screens shell core touch quiz exercise_types exercise util runtime"
    [tests/runtime]="support skinpack util runtime"
    [tests/util]="support util runtime"
    [tests/touch]="support touch util runtime"
    [tests/exercise]="support exercise util runtime"
    [tests/exercise_types]="quiz_driver support quiz exercise_types exercise util runtime"
    [tests/quiz]="quiz_driver support quiz exercise_types exercise util runtime"
    [tests/course]="quiz_driver support coursepack quiz exercise_types exercise util runtime"
)
layers=" app screens shell core touch quiz exercise_types exercise util runtime skinpack coursepack support quiz_driver app_driver "

status=0
for folder in "${!below[@]}"; do
    [[ -d $folder ]] || continue
    allowed=" ${folder##*/} ${below[$folder]} "
    while IFS=: read -r file line text; do
        layer=$(sed -E 's/^#include [<"]([a-z_]+)\/.*/\1/' <<<"$text")
        if [[ $layers == *" $layer "* && $allowed != *" $layer "* ]]; then
            echo "$file:$line: ${folder##*/} must not include $layer: $text"
            status=1
        fi
    done < <(grep -rnE '^#include [<"][a-z_]+/' "$folder" || true)
done
exit $status
