#!/usr/bin/env bash
# Drives the demonstration program in tmux (filled in with the demonstration program).
exit 0
