-- The application role. Workstations log in with roles of their own and SET ROLE voran_user;
-- the role itself never logs in. Roles are cluster-wide, so another database may have made it.
DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'voran_user') THEN
    CREATE ROLE voran_user NOLOGIN;
  END IF;
END
$$;

GRANT USAGE ON SCHEMA voran, voran_fis, voran_mat, voran_ven TO voran_user;

-- Objects that later migrations create get the application's privileges without each one
-- having to remember them. Tables the role must not write revoke them explicitly.
ALTER DEFAULT PRIVILEGES IN SCHEMA voran, voran_fis, voran_mat, voran_ven
  GRANT SELECT, INSERT, UPDATE, DELETE ON TABLES TO voran_user;
ALTER DEFAULT PRIVILEGES IN SCHEMA voran, voran_fis, voran_mat, voran_ven
  GRANT USAGE, SELECT ON SEQUENCES TO voran_user;
ALTER DEFAULT PRIVILEGES IN SCHEMA voran, voran_fis, voran_mat, voran_ven
  GRANT EXECUTE ON ROUTINES TO voran_user;
