#!/usr/bin/env bash
# Runs the product on the demo database: installs what is missing, builds the module and the
# host (tests and benchmarks are built by scripts/test.sh and scripts/bench.sh), starts the
# private PostgreSQL, creates or upgrades the demo database and starts the host program.
# Arguments go to the host (--language 1|2|3, --company N, --open modal|modeless).
#
# With a display (X11 or Wayland, also `ssh -X`) the host opens on it. Without one:
#   - CONFERENCIA_VNC=PORT: a virtual screen with a window manager, served by VNC on
#     localhost:PORT only (reach it through `ssh -L PORT:localhost:PORT`); Ctrl+C ends it;
#   - otherwise the console opens on a virtual screen and a screenshot is written to
#     var/screenshot.png (CONFERENCIA_SHOT overrides the path).
# CONFERENCIA_SCREEN sets the virtual screen's size (default 1920x1080x24).
set -euo pipefail
source "$(dirname "$0")/lib/common.sh"
source "$(dirname "$0")/lib/pg.sh"

ensure_packages
build_project ConferenciaFisica conferencia-host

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
  [ -f "$CONFERENCIA_SETTINGS" ] || { mkdir -p "$VAR_DIR"; printf '[ports]\nLPT1=preview:\nLPT2=preview:\nCOM1=preview:\n' >"$CONFERENCIA_SETTINGS"; }
fi
host=("$BUILD_DIR/host/conferencia-host" --library "$BUILD_DIR/library/libConferenciaFisica.so" "$@")

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  "${host[@]}"
  exit
fi

screen=${CONFERENCIA_SCREEN:-1920x1080x24}
# One virtual screen with a window manager, so windows get frames, titles and focus as on a
# desktop; runs the command given and ends with it.
on_virtual_screen() {
  xvfb-run -a -s "-screen 0 $screen" bash -c 'openbox >/dev/null 2>&1 & sleep 1; "$@"' _ "$@"
}

if [ -n "${CONFERENCIA_VNC:-}" ]; then
  log "no display: VNC on localhost:$CONFERENCIA_VNC (ssh -L $CONFERENCIA_VNC:localhost:$CONFERENCIA_VNC this machine)"
  on_virtual_screen bash -c '
    x11vnc -quiet -localhost -nopw -forever -shared -rfbport "$0" -display "$DISPLAY" >/dev/null 2>&1 &
    "$@"' "$CONFERENCIA_VNC" "${host[@]}"
else
  shot=${CONFERENCIA_SHOT:-$VAR_DIR/screenshot.png}
  mkdir -p "$(dirname "$shot")"
  log "no display: running on a virtual screen; the screenshot goes to $shot"
  on_virtual_screen bash -c '
    shot=$0
    "$@" & pid=$!
    sleep "${CONFERENCIA_SHOT_DELAY:-8}"
    import -window root "$shot"
    kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null || true' "$shot" "${host[@]}" --open modeless
  log "screenshot written to $shot"
fi
