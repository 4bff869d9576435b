#!/usr/bin/env bash
# Runs the benchmarks on a private PostgreSQL with the generated data (200,000 orders unless
# BENCH_ORDERS says otherwise). The cluster and its data are kept in var/ between runs.
set -euo pipefail
source "$(dirname "$0")/lib/common.sh"
source "$(dirname "$0")/lib/pg.sh"

ensure_packages
build_project
dir=$(pg_cluster_dir pgbench)
pg_start "$dir"
trap 'pg_stop "$dir"' EXIT
if ! psql -X -tA -d postgres -c "SELECT 1 FROM pg_database WHERE datname = 'conferencia_bench'" | grep -q 1; then
  bash "$PROJECT_ROOT/scripts/db-migrate.sh" conferencia_bench
  psql -X -q -v ON_ERROR_STOP=1 -v orders="${BENCH_ORDERS:-200000}" -d conferencia_bench -f "$PROJECT_ROOT/bench/generate_data.sql"
fi
# A cluster kept from an older checkout gets the migrations added since.
bash "$PROJECT_ROOT/scripts/db-migrate.sh" conferencia_bench >/dev/null
export CONFERENCIA_BENCH_DB="host=$PGHOST port=$PGPORT dbname=conferencia_bench user=$PGUSER"
for b in "$BUILD_DIR"/bench/bench_*; do
  if [ -f "$b" ] && [ -x "$b" ]; then "$b" "$@"; fi
done
