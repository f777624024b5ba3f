-- The schema. The build makes the first-time databases from it; the application does not read it.

PRAGMA page_size = 1024;

CREATE TABLE AppConfig (
    id integer primary key autoincrement,
    created_at date,
    updated_at date,
    marked_for_deletion boolean,
    result_display_mode integer,
    usage_since_upgrade_warning integer
);

CREATE TABLE schools (
    id integer primary key autoincrement,
    created_at date,
    updated_at date,
    marked_for_deletion boolean,
    name text,
    address text,
    phone text
);

CREATE TABLE users (
    id integer primary key autoincrement,
    created_at date,
    updated_at date,
    marked_for_deletion boolean,
    name text,
    email text,
    cell_phone text,
    password text
);

CREATE TABLE students (
    id integer primary key autoincrement,
    created_at date,
    updated_at date,
    marked_for_deletion boolean,
    cname text,
    is_male boolean,
    grade integer,
    birth_year integer,
    parent_name text,
    phone text,
    email text,
    user_vo_id integer
);

CREATE TABLE test_results (
    id integer primary key autoincrement,
    created_at date,
    updated_at date,
    marked_for_deletion boolean,
    result_desc text,
    emailed boolean,
    level_result integer,
    start_level integer,
    result_display_mode integer,
    report_transfer_times integer,
    student_c_name text,
    uploaded boolean,
    result_level_name text,
    result_level_code text,
    student_vo_id integer,
    user_vo_id integer,
    user_id_fk integer
);

CREATE INDEX app_config_id_idx_id_idx ON AppConfig (id ASC);
CREATE INDEX school_id_idx_id_idx ON schools (id ASC);
CREATE INDEX user_id_idx_id_idx ON users (id ASC);
CREATE INDEX student_id_idx_id_idx ON students (id ASC);
CREATE INDEX student_user_idx_user_vo_id_idx ON students (user_vo_id ASC);
CREATE INDEX test_result_id_idx_id_idx ON test_results (id ASC);
CREATE INDEX test_result_student_idx_student_vo_id_idx ON test_results (student_vo_id ASC);
CREATE INDEX test_result_user_idx_user_vo_id_idx ON test_results (user_vo_id ASC);
