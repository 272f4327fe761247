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
check 0 "true" 24 solve 4 6 1 1
check 0 "false" 24 solve 1 1 1 1
check 2 "" 24 solve 1 2 3 0
check 2 "" 24 solve 99
check 2 "" 24 solve 1 2 3 11
check 2 "" 24 solve 1 2 3 x
out=$(printf '4 6 1 1\n1 2 3 0\n' | "$tool" 24 solve 2>/dev/null); rc=$?
{ [ "$rc" -eq 2 ] && [[ "$out" == true* ]]; } || { echo "FAIL: stdin run stops at the bad line (rc $rc, '$out')"; fail=1; }
check 0 "" sudoku count 000000000000000000000000000000000000000000000000000000000000000000000000000000000
check 1 "error:" sudoku count 12x
rm -f /tmp/pt_err.$$
exit $fail
