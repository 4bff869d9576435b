#!/usr/bin/env bash
# Creates the ERP database from nothing or upgrades it: applies db/migrations/*.sql in order,
# each once, each in its own transaction. Connection from the usual PG* variables.
#   scripts/db-migrate.sh DBNAME [--demo]
# --demo also loads the demo plant (once per database).
set -euo pipefail
source "$(dirname "$0")/lib/common.sh"

db=${1:?usage: db-migrate.sh DBNAME [--demo]}
demo=${2:-}
psql_db() { psql -X -q -v ON_ERROR_STOP=1 -d "$db" "$@"; }

if ! psql -X -tA -d postgres -c "SELECT 1 FROM pg_database WHERE datname = '$db'" | grep -q 1; then
  log "creating database $db"
  createdb "$db"
fi

psql_db -c "CREATE TABLE IF NOT EXISTS public.schema_migrations (
  version text PRIMARY KEY, applied_at timestamp NOT NULL DEFAULT LOCALTIMESTAMP)" 2>/dev/null

for f in "$PROJECT_ROOT"/db/migrations/*.sql; do
  v=$(basename "$f" .sql)
  if [ -z "$(psql_db -tA -c "SELECT 1 FROM public.schema_migrations WHERE version = '$v'")" ]; then
    log "applying $v"
    psql_db --single-transaction -f "$f" \
      -c "INSERT INTO public.schema_migrations(version) VALUES ('$v')" >/dev/null
  fi
done

if [ "$demo" = --demo ] && [ -z "$(psql_db -tA -c "SELECT 1 FROM public.schema_migrations WHERE version = 'demo'")" ]; then
  log "loading the demo plant"
  psql_db --single-transaction -f "$PROJECT_ROOT/db/demo/demo.sql" \
    -c "INSERT INTO public.schema_migrations(version) VALUES ('demo')" >/dev/null
fi
