#!/usr/bin/env bash
# The maintainer's tool: answers on good input, a message and exit code 2 on bad input.
set -u
tool=$1
fail=0
check() {  # expected-exit expected-stdout-prefix args...
  local want=$1 prefix=$2; shift 2
  out=$("$tool" "$@" 2>/tmp/pt_err.$$); rc=$?
  if [ "$rc" -ne "$want" ] || [[ "$out" != "$prefix"* ]]; then
    echo "FAIL: puzzle-tool $* -> rc $rc, out '$out', err '$(cat /tmp/pt_err.$$)'"; fail=1
  fi
  if [ "$want" -ne 0 ] && [ ! -s /tmp/pt_err.$$ ]; then echo "FAIL: puzzle-tool $* gave no message"; fail=1; fi
}
# The verdict in words; --raw keeps the solver's own "true EXPR" / "false error", before or after the cards.
check 0 "24: (((1+2)+3))*(4)" 24 solve 1 2 3 4
check 0 "no whole-number solution" 24 solve 1 5 5 5
check 0 "true (((1+2)+3))*(4)" 24 solve --raw 1 2 3 4
check 0 "false error" 24 solve 1 1 1 1 --raw
check 2 "" 24 solve 1 2 3 0
check 2 "" 24 solve 99
check 2 "" 24 solve 1 2 3 11
check 2 "" 24 solve 1 2 3 x
check 2 "" 24 solve --rwa 1 2 3 4
out=$(printf '4 6 1 1\n1 2 3 0\n' | "$tool" 24 solve --raw 2>/dev/null); rc=$?
{ [ "$rc" -eq 2 ] && [[ "$out" == true* ]]; } || { echo "FAIL: stdin run stops at the bad line (rc $rc, '$out')"; fail=1; }

# Every board side the game plays, for solve, count and grade alike; answers in English.
empty4=0000000000000000
empty6=000000000000000000000000000000000000
empty9=000000000000000000000000000000000000000000000000000000000000000000000000000000000
clash9=11${empty9:2}
check 0 "1234,3412,2143,4321 solved" sudoku solve $empty4
check 0 "123456,456123,231564,564231,312645,645312 solved" sudoku solve $empty6
check 0 "123456789,456789123,789123456," sudoku solve $empty9
check 0 "1100,0000,0000,0000 no solution" sudoku solve 11${empty4:2}
check 0 "110000000," sudoku solve $clash9
[[ $("$tool" sudoku solve $clash9) == *" no solution" ]] || { echo "FAIL: unsolvable 9x9 not said in English"; fail=1; }
[[ $("$tool" sudoku solve --raw $clash9) == *" 该数独无解!" ]] || { echo "FAIL: --raw drops the solver's verdict"; fail=1; }
check 2 "" sudoku count --raw $empty4
for board in $empty4 $empty6 $empty9; do
  check 0 "2+" sudoku count $board
  check 0 "invalid: 2+ solutions" sudoku grade $board
done
check 0 "level 0 none steps 0 givens 16" sudoku grade 1234341221434321
check 0 "invalid: no solution" sudoku grade 1100000000000000
check 1 "error: expected 16, 36 or 81 cells, got 3" sudoku solve 123
check 1 "error: value 5 is larger than the side 4" sudoku grade 5${empty4:1}
check 1 "error:" sudoku count 12x

# help names every command the tool runs, on standard output.
help=$("$tool" help 2>/dev/null) || { echo "FAIL: help exits non-zero"; fail=1; }
for cmd in "sudoku solve" "sudoku count" "sudoku grade" "sudoku produce" "sudoku make" "sudoku chapters" \
           "24 solve" "24 deal" "quiz GAME"; do
  grep -q "puzzle-tool $cmd" <<<"$help" || { echo "FAIL: help leaves out '$cmd'"; fail=1; }
done
check 2 "" nonsense
rm -f /tmp/pt_err.$$
exit $fail
