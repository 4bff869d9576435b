#!/usr/bin/env bash
# The detail screens after a restart of the database server. The test restarts a cluster of its
# own: restarting the shared one would break the tests running beside it.
# Usage: server_restart_test.sh PATH_TO_test_check_screens
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib/common.sh"
source "$(dirname "$0")/../../scripts/lib/pg.sh"

dir=$(pg_cluster_dir "pgrestart-$$")
trap 'pg_stop "$dir"; rm -rf "$dir"' EXIT
PG_THROWAWAY=1 pg_start "$dir"
export CONFERENCIA_TEST_TEMPLATE=conferencia_tpl
bash "$PROJECT_ROOT/scripts/db-migrate.sh" "$CONFERENCIA_TEST_TEMPLATE" >/dev/null

owner=""
[ "$(id -u)" -eq 0 ] && owner="runuser -u postgres --"
# pg_ctl restarts with the options the server was started with.
export CONFERENCIA_RESTART_SERVER="$owner $PG_BINDIR/pg_ctl -D $dir/data -m fast -w -t 60 restart >/dev/null"
QT_QPA_PLATFORM=offscreen "$1" --gtest_filter='SaveSafety.AfterTheServerRestartsTheNextActionWorks'
