#!/usr/bin/env bash
# Starts the program with fresh settings, lets it close itself once its main
# window is up, and fails when it does not exit cleanly.
set -u
program="$1"
settings="$(mktemp -d)"
trap 'rm -rf "$settings"' EXIT
VARNIX_SETTINGS_DIR="$settings" VARNIX_EXIT_AFTER_START=1 LC_ALL=en_US.UTF-8 "$program" 2>&1
status=$?
echo "exit status $status"
exit $status
