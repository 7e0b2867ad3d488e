-- Database of submissions and record locks, empty: the lock table shared by
-- the running instances that open this file read-write, the submissions,
-- their presentations and the domain's lock records.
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

-- Submissions: ESTADO is TRANSMITIDA, PENDIENTE or ERRONEA; FECHAENVIO is
-- the date in the short date format.
CREATE TABLE ENVIOS (
  CODIGOENVIO TEXT(20) COLLATE NOCASE NOT NULL,
  FECHAENVIO TEXT(10) COLLATE NOCASE,
  ESTADO TEXT(20) COLLATE NOCASE,
  HORAENVIO TEXT(8) COLLATE NOCASE,
  CODDESTINO TEXT(2) COLLATE NOCASE,
  FICHERO TEXT(255) COLLATE NOCASE,
  NUMEXPEDIENTES LONG,
  IDUSUARIO TEXT(10) COLLATE NOCASE,
  DESCRIPCION TEXT(255) COLLATE NOCASE,
  PRIMARY KEY (CODIGOENVIO)
);

-- Lock records of the domain (record kind BLOQUEO): plain rows written by
-- the declaration domain, apart from the lock manager's Bloqueos above.
CREATE TABLE BLOQUEOSENVIO (
  ENTIDAD TEXT(50) COLLATE NOCASE NOT NULL,
  CLAVE TEXT(100) COLLATE NOCASE NOT NULL,
  IDUSUARIO TEXT(10) COLLATE NOCASE,
  DESUSUARIO TEXT(100) COLLATE NOCASE,
  PROCESO TEXT(50) COLLATE NOCASE,
  PRIMARY KEY (ENTIDAD, CLAVE)
);

-- Presentations of a submission: its destination and date.
CREATE TABLE PRESENTACIONES (
  CODIGOENVIO TEXT(20) COLLATE NOCASE NOT NULL,
  FECHAPRESENTACION TEXT(8) COLLATE NOCASE,
  CODDESTINO TEXT(2) COLLATE NOCASE,
  DESDESTINO TEXT(100) COLLATE NOCASE,
  OBSERVACIONES TEXT(255) COLLATE NOCASE,
  PRIMARY KEY (CODIGOENVIO)
);
