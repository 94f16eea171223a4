# bash completion for pondrel-calc: options, and the names of ranks, wares and races by their
# place among the inputs RANK PROGRESS WARE [COUNT] RACE. The names come from the program
# itself (--list), so they are never written twice.

_pondrel_calc_names()
{
    local IFS=$'\n' line names=()
    while IFS= read -r line; do
        names+=("${line#*  }")
    done < <(pondrel-calc --list "$1" 2>/dev/null)
    printf '%s\n' "${names[@]}"
}

_pondrel_calc()
{
    local cur prev word plan=0 inputs=() i
    cur=${COMP_WORDS[COMP_CWORD]}
    prev=${COMP_WORDS[COMP_CWORD - 1]}

    case $prev in
    --list)
        mapfile -t COMPREPLY < <(compgen -W 'ranks wares races' -- "$cur")
        return
        ;;
    --to)
        local IFS=$'\n'
        mapfile -t COMPREPLY < <(compgen -W "$(_pondrel_calc_names ranks)"$'\nSUPRAVEL' -- "$cur")
        _pondrel_calc_quote
        return
        ;;
    esac

    if [[ $cur == -* ]]; then
        mapfile -t COMPREPLY < <(compgen -W '--json --csv --to --next --table --list --help
            --version' -- "$cur")
        return
    fi

    # Which input the word is: count the inputs before it, skipping options and their values.
    for ((i = 1; i < COMP_CWORD; i++)); do
        word=${COMP_WORDS[i]}
        case $word in
        --to) plan=1; ((i++)) ;;
        --list) ((i++)) ;;
        --next) plan=1 ;;
        -*) ;;
        *) inputs+=("$word") ;;
        esac
    done

    local kind=
    case ${#inputs[@]} in
    0) kind=ranks ;;
    2) kind=wares ;;
    3) ((plan)) && kind=races ;;
    4) kind=races ;;
    esac
    [[ -n $kind ]] || return

    local IFS=$'\n'
    mapfile -t COMPREPLY < <(compgen -W "$(_pondrel_calc_names "$kind")" -- "$cur")
    _pondrel_calc_quote
}

# Names with spaces complete as one quoted word.
_pondrel_calc_quote()
{
    local i
    for i in "${!COMPREPLY[@]}"; do
        COMPREPLY[i]=$(printf '%q' "${COMPREPLY[i]}")
    done
}

complete -F _pondrel_calc pondrel-calc
