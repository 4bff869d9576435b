#!/usr/bin/env bash
# Runs every test: installs what is missing, builds, starts a throwaway PostgreSQL, runs ctest.
set -euo pipefail
source "$(dirname "$0")/lib/common.sh"
source "$(dirname "$0")/lib/pg.sh"

ensure_packages
build_project

dir=$(pg_cluster_dir pgtest)
pg_stop "$dir"
rm -rf "$dir"
cleanup() { pg_stop "$dir"; rm -rf "$dir"; }
trap cleanup EXIT
PG_THROWAWAY=1 pg_start "$dir"

# Every database test clones this template; nothing may stay connected to it.
export CONFERENCIA_TEST_TEMPLATE=conferencia_tpl
bash "$PROJECT_ROOT/scripts/db-migrate.sh" "$CONFERENCIA_TEST_TEMPLATE" >/dev/null

cd "$BUILD_DIR"
ctest --output-on-failure --parallel "${CTEST_PARALLEL:-2}" "$@"
