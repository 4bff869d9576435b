#!/usr/bin/env bash
# Runs the benchmarks on a private PostgreSQL with generated data: 200,000 orders unless
# BENCH_ORDERS says otherwise (1000000 for the million-order plant). Each size has a database of
# its own, generated on first use and kept in var/ with the cluster between runs.
#   scripts/bench.sh [--prepare | BENCHMARK OPTIONS...]
# --prepare only generates the data (minutes for a million orders) and builds nothing.
set -euo pipefail
source "$(dirname "$0")/lib/common.sh"
source "$(dirname "$0")/lib/pg.sh"

orders=${BENCH_ORDERS:-200000}
[[ $orders =~ ^[1-9][0-9]*$ ]] || die "BENCH_ORDERS must be a number of orders"
dbname=conferencia_bench
[ "$orders" = 200000 ] || dbname=conferencia_bench_$orders
prepare_only=0
[ "${1:-}" = --prepare ] && { prepare_only=1; shift; }

ensure_packages
[ "$prepare_only" = 1 ] || build_project
dir=$(pg_cluster_dir pgbench)
pg_start "$dir"
trap 'pg_stop "$dir"' EXIT

# A generation that did not finish is not recorded, so the next run starts it over.
if ! psql -X -tA -d "$dbname" -c "SELECT 1 FROM public.schema_migrations WHERE version = 'bench'" 2>/dev/null | grep -q 1; then
  log "generating $orders orders into $dbname"
  dropdb --if-exists "$dbname"
  bash "$PROJECT_ROOT/scripts/db-migrate.sh" "$dbname"
  psql -X -q -v ON_ERROR_STOP=1 -v orders="$orders" -d "$dbname" -f "$PROJECT_ROOT/bench/generate_data.sql"
  psql -X -q -d "$dbname" -c "INSERT INTO public.schema_migrations(version) VALUES ('bench')"
fi
# Migrations added since the data was generated (indexes, say).
bash "$PROJECT_ROOT/scripts/db-migrate.sh" "$dbname"
[ "$prepare_only" = 1 ] && exit 0

export CONFERENCIA_BENCH_DB="host=$PGHOST port=$PGPORT dbname=$dbname user=$PGUSER"
for b in "$BUILD_DIR"/bench/bench_*; do
  if [ -f "$b" ] && [ -x "$b" ]; then "$b" "$@"; fi
done
