#!/usr/bin/env bash
# Prints the two pages in a real browser engine and checks the sheets: the cards page
# gives one sheet per card, and no table row of the guide is split across two sheets.
# Usage: conferir_impressao.sh <program that writes cartoes.html and guia.html to a folder>
# Exit 77 (skipped) when the browser or poppler is missing; scripts/setup installs both.
set -euo pipefail

gerador=$1
navegador=$(command -v chromium || true)
if [ -z "$navegador" ] || ! command -v pdfinfo >/dev/null || ! command -v pdftotext >/dev/null; then
  echo "chromium or poppler-utils missing: run scripts/setup" >&2
  exit 77
fi

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
"$gerador" "$tmp"

imprimir() {  # page.html output.pdf
  "$navegador" --headless --no-sandbox --disable-gpu --no-first-run \
    --disable-background-networking --disable-component-update --disable-sync \
    --user-data-dir="$tmp/perfil" --no-pdf-header-footer \
    --print-to-pdf="$2" "file://$1" >"$tmp/navegador.log" 2>&1 || {
    cat "$tmp/navegador.log" >&2
    return 1
  }
  [ -s "$2" ] || { echo "no PDF written for $1" >&2; cat "$tmp/navegador.log" >&2; return 1; }
}

folhas() { pdfinfo "$1" | awk '/^Pages:/ {print $2}'; }

# Prints the guide and counts the rows whose marker lines ("LINHA<row>-<line>") fall on
# more than one sheet. Also checks that every marker was found and that the guide needs
# several sheets, so that the count means something.
linhas_partidas() {  # guide.html pdf
  imprimir "$1" "$2"
  local n
  n=$(folhas "$2")
  if [ "$n" -lt 3 ]; then echo "the guide fits in $n sheets: the check needs more" >&2; return 1; fi
  : >"$tmp/marcas"
  for ((f = 1; f <= n; f++)); do
    pdftotext -f "$f" -l "$f" "$2" - | grep -o 'LINHA[0-9]*-[0-9]*' | sed "s/\$/ $f/" >>"$tmp/marcas"
  done
  local achadas esperadas
  achadas=$(sort -u "$tmp/marcas" | awk '{print $1}' | sort -u | wc -l)
  esperadas=$(grep -o 'LINHA[0-9]*-[0-9]*' "$1" | sort -u | wc -l)
  if [ "$achadas" -ne "$esperadas" ]; then
    echo "found $achadas of $esperadas row markers in the printed guide" >&2
    return 1
  fi
  sed 's/-[0-9]* / /' "$tmp/marcas" | sort -u | awk '{print $1}' | uniq -d | wc -l
}

imprimir "$tmp/cartoes.html" "$tmp/cartoes.pdf"
cartoes=$(folhas "$tmp/cartoes.pdf")
echo "cards page: $cartoes sheets for 3 cards"
[ "$cartoes" -eq 3 ]

partidas=$(linhas_partidas "$tmp/guia.html" "$tmp/guia.pdf")
echo "guide: $(folhas "$tmp/guia.pdf") sheets, $partidas rows split across sheets"
[ "$partidas" -eq 0 ]

# The same guide without the rule that keeps rows whole must split some row; otherwise the
# check above could not have seen a split.
sed 's/tr{break-inside:avoid}//' "$tmp/guia.html" >"$tmp/guia-sem-regra.html"
controle=$(linhas_partidas "$tmp/guia-sem-regra.html" "$tmp/guia-sem-regra.pdf")
echo "control without the rule: $controle rows split"
[ "$controle" -gt 0 ]
