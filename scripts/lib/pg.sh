# A private PostgreSQL cluster inside the project: Unix socket only, never the system cluster.
# shellcheck shell=bash
# Needs common.sh.

# The cluster's folder must be reachable by the server's user. A checkout under a folder that
# user cannot enter (root's home, say) gets its clusters under /tmp instead.
pg_cluster_dir() {
  local name=$1 dir
  dir=$VAR_DIR/$name
  if [ "$(id -u)" -eq 0 ]; then
    mkdir -p "$VAR_DIR"
    if ! runuser -u postgres -- test -x "$VAR_DIR" 2>/dev/null || [ ${#dir} -gt 80 ]; then
      dir=/tmp/conferencia-$(printf '%s' "$PROJECT_ROOT" | md5sum | cut -c1-8)/$name
    fi
  fi
  printf '%s\n' "$dir"
}

# Runs a server binary as the cluster's owner.
pg_as_owner() {
  if [ "$(id -u)" -eq 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi
}

# pg_start DIR: creates the cluster when missing and starts it; exports PGHOST/PGPORT.
# Server settings for every private cluster. Index probes cost about as much as a sequential read
# on the solid-state storage these machines have. PG_THROWAWAY=1 (tests, benchmarks) trades
# crash safety for speed; the demo cluster keeps its data safe.
pg_server_options() {
  local opts="-c random_page_cost=1.1"
  [ "${PG_THROWAWAY:-0}" = 1 ] && opts="$opts -c fsync=off -c synchronous_commit=off"
  echo "$opts"
}

pg_start() {
  local dir=$1 me
  me=$(id -un)
  if [ ! -f "$dir/data/PG_VERSION" ]; then
    log "creating PostgreSQL cluster in $dir"
    rm -rf "$dir"
    mkdir -p "$dir/data" "$dir/run"
    [ "$(id -u)" -eq 0 ] && chown -R postgres:postgres "$dir"
    chmod 700 "$dir/data"
    pg_as_owner "$PG_BINDIR/initdb" -D "$dir/data" -U postgres -A trust -E UTF8 \
      --locale=C.UTF-8 >"$dir/initdb.log" 2>&1 || { cat "$dir/initdb.log" >&2; die "initdb failed"; }
  fi
  # A server killed without a shutdown leaves its pid file behind; pg_ctl refuses to start over a
  # live one, so only remove it when that process is gone.
  if [ -f "$dir/data/postmaster.pid" ]; then
    local pid
    pid=$(head -n1 "$dir/data/postmaster.pid")
    if ! kill -0 "$pid" 2>/dev/null; then
      log "removing stale postmaster.pid"
      rm -f "$dir/data/postmaster.pid"
    fi
  fi
  if ! pg_as_owner "$PG_BINDIR/pg_ctl" -D "$dir/data" status >/dev/null 2>&1; then
    pg_as_owner "$PG_BINDIR/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 60 start \
      -o "-c listen_addresses='' -c unix_socket_directories='$dir/run' -c max_connections=200 $(pg_server_options)" \
      >/dev/null || { tail -n 30 "$dir/server.log" >&2; die "PostgreSQL did not start"; }
  fi
  export PGHOST=$dir/run PGPORT=5432
  unset PGSERVICE PGHOSTADDR
  # The calling user gets a login role of its own; it creates and drops the databases.
  if [ "$me" != postgres ]; then
    psql -X -q -U postgres -d postgres -v ON_ERROR_STOP=1 -v me="$me" >/dev/null <<'SQL'
SELECT format('CREATE ROLE %I LOGIN SUPERUSER', :'me')
 WHERE NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = :'me') \gexec
SQL
  fi
  export PGUSER=$me
}

pg_stop() {
  local dir=$1
  [ -f "$dir/data/PG_VERSION" ] || return 0
  pg_as_owner "$PG_BINDIR/pg_ctl" -D "$dir/data" -m fast -w stop >/dev/null 2>&1 || true
}
