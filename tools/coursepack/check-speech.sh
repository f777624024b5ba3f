#!/usr/bin/env bash
# Asks a speech recogniser whether each spoken word of the course can be told from the options beside it, and
# whether the key words of each passage are heard in it.
# Usage: check-speech.sh [COURSE_DIR] [EXDATA_DIR]
# Needs pocketsphinx, pocketsphinx-en-us and jq; it is not part of the build. Prints one line for each
# recording that is heard as something else or is missing, and what the recogniser reads in each passage, and
# fails when a word is heard as something else, a key word of a passage is not heard or a recording is missing.
#
# What a recording must be told from: the texts of its options; the names of its option pictures, put in
# place of the key's name in what is said; the other three words of its matching page; and for a spelled
# word, the other single words spoken at its level.
#
# A passage is read with the recogniser's own model of English, which knows nothing of the options. Its key
# words are the words of its question and options that the passage says, a time such as "7:30" as "half past
# seven".
set -euo pipefail

course=${1:-assets/course}
exdata=${2:-build/release/app/exercise-resources/exdata}
model=/usr/share/pocketsphinx/model/en-us
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# What a child calls a picture. An action has the forms that follow "is" and "can".
declare -A NAMES=(
    [tropical_fish]=fish [red_car]=car [panda_face]=panda [lion_face]=lion [monkey_face]=monkey
    [racehorse]=horse [hand_splayed]=hand [soccer]=ball [sunny]=sun [deciduous_tree]=tree
    [blue_book]=book [icecream]="ice cream" [birthday]=cake [school_satchel]=bag [womans_hat]=hat [bullettrain_side]=train
    [straight_ruler]=ruler [tangerine]=orange [sleeping_accommodation]="sleeping|sleep"
    [runner]="running|run" [swimmer]="swimming|swim" [bicyclist]="riding|ride" [walking]="walking|walk" [man_dancing]="dancing|dance"
    [horse_racing]="riding a horse|ride a horse" [bath]="having a bath|have a bath" [rowboat]="rowing|row"
    [basketball_player]="playing basketball|play basketball" [skier]="skiing|ski" [dancer]="dancing|dance"
    [golfer]="playing golf|play golf" [surfer]="surfing|surf" [water_polo]="playing water polo|play water polo"
)
NUMBERS=(zero one two three four five six seven eight nine ten eleven twelve)

# "{3 apple}" is "three", "{cat2 on table}" is "cat on table", "{runner}" is "running|run".
name_of() {
    local picture=${1#\{}
    picture=${picture%\}}
    if [[ $picture =~ ^([0-9])\  ]]; then
        echo "${NUMBERS[${BASH_REMATCH[1]}]}"
        return
    fi
    local words=() word
    for word in $picture; do
        word=${word%%[0-9]}
        words+=("${NAMES[$word]:-${word//_/ }}")
    done
    echo "${words[*]}"
}

# Says what is said with the key's name replaced by another picture's name, word by word for a scene.
in_place_of() {
    local said=$1 key=$2 other=$3
    if [[ $key != *"|"* && $key == *" "*" "* ]]; then
        read -ra keys <<<"$key"
        read -ra others <<<"$other"
        for i in "${!keys[@]}"; do said=$(sed -E "s/\\b${keys[$i]}\\b/@$i@/" <<<"$said"); done
        for i in "${!keys[@]}"; do said=${said//@$i@/${others[$i]}}; done
        echo "$said"
        return
    fi
    IFS='|' read -ra keyForms <<<"$key"
    IFS='|' read -ra otherForms <<<"$other"
    for i in "${!keyForms[@]}"; do
        if grep -qiw -- "${keyForms[$i]}" <<<"$said"; then
            sed -E "s/\\b${keyForms[$i]}\\b/${otherForms[$i]:-${otherForms[0]}}/I" <<<"$said"
            return
        fi
    done
    echo "$other"
}

words_of() { tr 'A-Z' 'a-z' <<<"$1" | sed -E "s/[^a-z' ]+/ /g; s/ +/ /g; s/^ | $//g"; }

# Words that tell no option from another.
COMMON=" a an the at on in to of by for and but so is are was were be has have do does did go will "
COMMON+="i he she it we they his her what when where who which how why "

# The words of the question and the options that the passage says, one to a line.
key_words_of() {
    local passage=" $(words_of "$1") " option word form hour
    shift
    for option; do
        if [[ $option =~ ([0-9]{1,2}):([0-9]{2}) ]]; then
            hour=${NUMBERS[10#${BASH_REMATCH[1]}]}
            case ${BASH_REMATCH[2]} in
            00) forms=("$hour o'clock" "$hour") ;;
            30) forms=("half past $hour") ;;
            *) forms=() ;;
            esac
            for form in "${forms[@]}"; do
                if [[ $passage == *" $form "* ]]; then
                    echo "$form"
                    break
                fi
            done
        else
            for word in $(words_of "$option"); do
                if [[ $COMMON != *" $word "* && $passage == *" $word "* ]]; then echo "$word"; fi
            done
        fi
    done | sort -u
}

# Writes what the recogniser hears in an MP3 file, as 16 kHz samples, to heard.wav.
listen() {
    lame --quiet --decode "$1" "$work/loud.wav"
    sox -R "$work/loud.wav" -r 16000 -c 1 -b 16 "$work/heard.wav"
}

# Prints: "word" or "passage", code, index of the question within its exercise, what is said, and the options,
# key first; for a passage, its written question last.
list_prompts() {
    awk -v FS='\n' '
        function flush(  i, said, rest, n, options, key, k) {
            if (code == "") return
            if (module ~ /^MAT_/) {
                for (i = 1; i <= lines; ++i)
                    if (match(line[i], /<[^>]*>/)) spoken[++heard] = substr(line[i], RSTART + 1, RLENGTH - 2)
                for (i = 1; i <= heard; ++i) {
                    rest = ""
                    for (k = 1; k <= heard; ++k) if (k != i) rest = rest "\t" spoken[k]
                    print "word\t" code "\t" i "\t" spoken[i] "\t" spoken[i] rest
                }
            } else if (match(text, /<[^>]*>/)) {
                said = substr(text, RSTART + 1, RLENGTH - 2)
                rest = substr(text, index(text, "=") + 1)
                n = split(rest, options, "|")
                key = ""; others = ""
                for (i = 1; i <= n; ++i) {
                    gsub(/^ +| +$/, "", options[i])
                    if (options[i] ~ /^\*/) key = substr(options[i], 2); else others = others "\t" options[i]
                }
                if (module ~ /^LR_/) { key = said; others = "" }
                kind = module == "MC_LISTEN_TEXT" || length(said) > 40 ? "passage" : "word"
                asked = substr(text, RSTART + RLENGTH, index(text, "=") - RSTART - RLENGTH)
                if (kind == "passage") others = others "\t" asked
                print kind "\t" code "\t1\t" said "\t" key others
            }
            code = ""; text = ""; lines = 0; heard = 0
        }
        /^[0-9]+ [A-Z0-9_]+$/ { flush(); split($0, head, " "); code = head[1]; module = head[2]; next }
        /^[ \t]*(#|$)/ { next }
        { sub(/^[ \t]+/, ""); line[++lines] = $0; text = text " " $0 }
        END { flush() }
    ' "$1"
}

failures=0
missing=0
checked=0
passages=0
unheard=0
for source in "$course"/*.pack; do
    pack=$(basename "$source" .pack)
    list_prompts "$source" >"$work/prompts"
    # A spelled word is told from the other single words of its level.
    level=${pack%-*}
    siblings=("$course/$level"-*.pack)
    [[ -e ${siblings[0]} ]] || siblings=("$source")
    singles=$(for other in "${siblings[@]}"; do list_prompts "$other"; done | awk -F'\t' '$1 == "word" && $4 !~ / /' | cut -f4 | sort -u)
    while IFS=$'\t' read -r kind code index said key others; do
        sound=$(jq -r --argjson code "$code" --argjson i "$((index - 1))" \
            '.data[] | select(.code == $code) | .data[$i].question.sound' "$exdata/$pack/pack.json")
        file="$exdata/${sound#\$EXDATAROOT\$}"
        IFS=$'\t' read -ra rest <<<"$others"
        if [[ $sound == null || ! -s $file ]]; then
            if [[ $sound == null ]]; then
                echo "$pack, exercise $code: pack.json names no recording of \"$said\""
            else
                echo "$pack, exercise $code: the recording of \"$said\" is missing: ${file#"$exdata/"}"
            fi
            ((++missing))
            continue
        fi
        if [[ $kind == passage ]]; then
            listen "$file"
            heard=$(pocketsphinx_continuous -hmm "$model/en-us" -lm "$model/en-us.lm.bin" -dict "$model/cmudict-en-us.dict" \
                -infile "$work/heard.wav" -logfn /dev/null 2>/dev/null | tr -s ' \n' ' ' | sed 's/ $//')
            found=() missed=()
            while read -r word; do
                if [[ " $heard " == *" $word "* ]]; then found+=("$word"); else missed+=("$word"); fi
            done < <(key_words_of "$said" "$key" "${rest[@]}")
            echo "$pack, exercise $code: heard \"$heard\""
            echo "    key words heard: $(IFS=,; echo "${found[*]}")${missed[*]:+; not heard: $(IFS=,; echo "${missed[*]}")}"
            ((++passages))
            if ((${#missed[@]} > 0)); then ((++unheard)); fi
            continue
        fi
        alternatives=("$said")
        if [[ $key == "{"* ]]; then
            for other in "${rest[@]}"; do
                alternatives+=("$(in_place_of "$said" "$(name_of "$key")" "$(name_of "$other")")")
            done
        elif [[ -z ${rest[*]} ]]; then
            mapfile -t -O 1 alternatives < <(grep -vxF -- "$said" <<<"$singles")
        else
            alternatives+=("${rest[@]}")
        fi
        grammar=$(for alternative in "${alternatives[@]}"; do words_of "$alternative"; done | sort -u | paste -sd'|' | sed 's/|/ | /g')
        printf '#JSGF V1.0;\ngrammar options;\npublic <said> = %s;\n' "$grammar" >"$work/options.gram"
        listen "$file"
        heard=$(pocketsphinx_continuous -hmm "$model/en-us" -dict "$model/cmudict-en-us.dict" \
            -jsgf "$work/options.gram" -infile "$work/heard.wav" -logfn /dev/null 2>/dev/null | tr -s ' \n' ' ' | sed 's/ $//')
        ((++checked))
        if [[ $heard != "$(words_of "$said")" ]]; then
            echo "$pack, exercise $code: \"$said\" is heard as \"$heard\" among: $grammar"
            ((++failures))
        fi
    done <"$work/prompts"
done
echo "$checked recordings, $failures heard as something else"
echo "$passages passages, $unheard with a key word not heard"
echo "$missing recordings missing"
((failures == 0 && unheard == 0 && missing == 0))
