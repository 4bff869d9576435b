#!/usr/bin/env bash
# Runs the product on the demo database: installs what is missing, builds, starts the private
# PostgreSQL, creates or upgrades the demo database and starts the host program.
# Without a display the host runs under Xvfb and a screenshot is written to var/screenshot.png.
set -euo pipefail
source "$(dirname "$0")/lib/common.sh"
source "$(dirname "$0")/lib/pg.sh"

ensure_packages
build_project

dir=$(pg_cluster_dir pgdemo)
pg_start "$dir"
trap 'pg_stop "$dir"' EXIT
bash "$PROJECT_ROOT/scripts/db-migrate.sh" conferencia_demo --demo

export CONFERENCIA_DB="host=$PGHOST port=$PGPORT dbname=conferencia_demo user=$PGUSER"
# The demo prints to the virtual printer: each label's text and picture land in var/labels,
# shown by the host's "Etiquetas recebidas". Without a settings file of their own, the printer
# ports of the demo all lead there.
export CONFERENCIA_LABEL_PREVIEW_DIR=${CONFERENCIA_LABEL_PREVIEW_DIR:-$VAR_DIR/labels}
if [ -z "${CONFERENCIA_SETTINGS:-}" ] && [ ! -f "${XDG_CONFIG_HOME:-$HOME/.config}/conferencia-fisica/conferencia.ini" ]; then
  export CONFERENCIA_SETTINGS=$VAR_DIR/demo-settings.ini
  [ -f "$CONFERENCIA_SETTINGS" ] || { mkdir -p "$VAR_DIR"; printf '[ports]
LPT1=preview:
LPT2=preview:
COM1=preview:
' >"$CONFERENCIA_SETTINGS"; }
fi
host=("$BUILD_DIR/host/conferencia-host" --library "$BUILD_DIR/library/libConferenciaFisica.so" "$@")

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  "${host[@]}"
else
  shot=$VAR_DIR/screenshot.png
  mkdir -p "$VAR_DIR"
  log "no display: running under Xvfb; the screenshot goes to $shot"
  xvfb-run -a -s "-screen 0 1366x768x24" bash -c '
    "$@" & pid=$!
    sleep "${CONFERENCIA_SHOT_DELAY:-6}"
    import -window root "'"$shot"'"
    kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null || true' _ "${host[@]}" --open modeless
  log "screenshot written to $shot"
fi
