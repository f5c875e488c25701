#!/usr/bin/env bash
# Every word of every translation is spelled as the language's own Hunspell dictionary spells
# it, but for the few words accepted-words.txt lists with their reason. Every translation in
# translations/ is read; a language without a dictionary fails, unless Debian has none.
# Usage: check-spelling.sh source-dir [dictionary-dir]
set -euo pipefail
source_dir=$(realpath "$1")
dictionaries=${2:-/usr/share/hunspell}
here=$(dirname "$(realpath "$0")")

# The dictionary each language is checked with: Debian's hunspell-LANGUAGE package.
declare -A dictionary=(
  [ar]=ar [cs]=cs_CZ [de]=de_DE [es]=es_ES [fr]=fr [he]=he_IL [hi]=hi_IN [id]=id_ID
  [it]=it_IT [ko]=ko [nl]=nl_NL [pl]=pl_PL [pt_BR]=pt_BR [pt_PT]=pt_PT [ru]=ru_RU
  [sv]=sv_SE [tr]=tr_TR [uk]=uk_UA [vi]=vi_VN
)
# Languages Debian 12 and 13 have no Hunspell dictionary for (and Chinese and Japanese
# are not written with spaces between words, which Hunspell needs).
declare -A none=([ja]=1 [zh_CN]=1 [zh_TW]=1 [fa]=1 [fil]=1)

if ! command -v hunspell > /dev/null; then
  echo "FAIL: hunspell is not installed (scripts/packages.sh lists it)" >&2
  exit 1
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
status=0
checked=()
for ts in "$source_dir"/translations/quistral_*.ts; do
  language=$(basename "$ts" .ts)
  language=${language#quistral_}
  if [ -n "${none[$language]:-}" ]; then
    continue
  fi
  if [ -z "${dictionary[$language]:-}" ]; then
    echo "FAIL: $language has no dictionary named in $(basename "$0")" >&2
    status=1
    continue
  fi
  dic=$dictionaries/${dictionary[$language]}
  if [ ! -f "$dic.dic" ]; then
    echo "FAIL: $language: $dic.dic is missing (install Debian's hunspell dictionary)" >&2
    status=1
    continue
  fi
  if [ "$language" = hi ]; then
    # Hunspell splits words at marks it is not told are part of them, and the Hindi
    # dictionary does not tell it of Devanagari's vowel signs and virama.
    cp "$dic.aff" "$scratch/$language.aff"
    ln -sf "$dic.dic" "$scratch/$language.dic"
    perl -CS -e 'print "WORDCHARS ", (grep { /\p{M}/ } map { chr } 0x0900 .. 0x097F), "\n"' \
      >> "$scratch/$language.aff"
    dic=$scratch/$language
  fi
  # The translations as shown: no access key (alone or in brackets), no %1; the layout
  # direction's LTR or RTL is a code, not a word.
  misspelled=$(sed -n 's|^ *<translation>\(.*\)</translation>$|\1|p' "$ts" |
    grep -vxE 'LTR|RTL' |
    perl -CS -pe 's/&#x([0-9a-f]+);/chr(hex($1))/gei; s/&lt;/</g; s/&gt;/>/g;
                  s/&apos;/\x27/g; s/&quot;/"/g; s/[(\x{FF08}]&amp;[^)\x{FF09}][)\x{FF09}]//g;
                  s/&amp;&amp;/\x00/g; s/&amp;//g; s/\x00/&/g; s/%[0-9]//g' |
    hunspell -d "$dic" -i UTF-8 -l | sort -u || true)
  while read -r word; do
    [ -z "$word" ] && continue
    if ! awk -v l="$language" -v w="$word" \
         '!/^#/ && ($1 == l || $1 == "*") && $2 == w { found = 1 } END { exit !found }' \
         "$here/accepted-words.txt"; then
      echo "FAIL: $language: \"$word\" is not in ${dictionary[$language]} nor accepted" >&2
      status=1
    fi
  done <<< "$misspelled"
  checked+=("$language")
done
if [ "${#checked[@]}" -eq 0 ]; then
  echo "FAIL: no translation was checked" >&2
  status=1
fi
[ "$status" -eq 0 ] && echo "spelled as their dictionaries spell: ${checked[*]}"
exit "$status"
