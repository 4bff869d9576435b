#!/usr/bin/env bash
# The private cluster starts, survives a killed server's stale pid file, and stops.
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib/common.sh"
source "$(dirname "$0")/../../scripts/lib/pg.sh"

dir=$(pg_cluster_dir "pgcheck-$$")
trap 'pg_stop "$dir"; rm -rf "$dir"' EXIT
pg_start "$dir"
[ "$(psql -X -tA -d postgres -c 'SELECT 1')" = 1 ] || die "first start: no answer"
[ "$(psql -X -tA -d postgres -c "SHOW listen_addresses")" = "" ] || die "TCP is on"

# Kill the server hard and leave a pid file naming a dead process behind.
pid=$(head -n1 "$dir/data/postmaster.pid")
kill -9 "$pid"; while kill -0 "$pid" 2>/dev/null; do sleep 0.1; done
pkill -9 -f -- "-D $dir/data" 2>/dev/null || true
sleep 0.5
[ -f "$dir/data/postmaster.pid" ] || die "the killed server left no pid file to test with"
pg_start "$dir"
[ "$(psql -X -tA -d postgres -c 'SELECT 1')" = 1 ] || die "restart after a kill: no answer"

pg_stop "$dir"
if psql -X -tA -d postgres -c 'SELECT 1' >/dev/null 2>&1; then die "still running after stop"; fi
echo "private cluster: start, stale pid, stop: ok"
