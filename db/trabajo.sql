-- Working database, empty: the lock table that every read-write connection
-- to this file needs (the dossier-number counter is locked through it), and
-- the notary offices (record and access definitions NOTARIA).
--
-- Column types carry the Jet names so that the database layer gives values
-- back as the right kind; text columns are COLLATE NOCASE because Jet compared
-- texts without regard to case. See aplicacion.sql for the affinity notes.

-- One row per lock held by a running instance; the key over entity and key is
-- what refuses a second holder.
CREATE TABLE Bloqueos (
  bqEntidad TEXT(50) COLLATE NOCASE NOT NULL,
  bqClave TEXT(100) COLLATE NOCASE NOT NULL,
  bqProceso TEXT(50) COLLATE NOCASE,
  bqIDUsuario TEXT(10) COLLATE NOCASE,
  bqDesUsuario TEXT(100) COLLATE NOCASE,
  PRIMARY KEY (bqEntidad, bqClave)
);

-- Notary offices: the three-character code and the name.
CREATE TABLE NOTARIAS (
  CODIGO TEXT(3) COLLATE NOCASE NOT NULL,
  NOMBRE TEXT(100) COLLATE NOCASE,
  PRIMARY KEY (CODIGO)
);
