-- Application database: the metadata tables that describe types, languages,
-- currencies, messages, record layouts, table access, value lists, screens,
-- grids, list views and menus, with the rows the program needs to start.
--
-- Column types carry the Jet names (TEXT, LONG, SHORT, BYTE, DOUBLE, CURRENCY,
-- DATETIME, YESNO), because the database layer decides from the declared name
-- which kind of value a column gives back. SQLite picks its storage affinity
-- from the same name: TEXT(n) has TEXT affinity and DOUBLE has REAL affinity;
-- LONG, SHORT, BYTE, CURRENCY, DATETIME and YESNO have NUMERIC affinity, which
-- keeps whole numbers as integers and is what those columns want. MEMO would
-- also get NUMERIC affinity and turn a text such as "00020" into the number 20,
-- so long texts are declared LONGTEXT (a Jet synonym of MEMO with TEXT
-- affinity), never MEMO. No table here needs one.
--
-- Every text column is COLLATE NOCASE: Jet compared texts without regard to
-- case, and keys such as type keys, definition names and message codes are
-- looked up that way. SQLite folds only the letters A to Z.
--
-- A language-dependent text has one column per language, named by the base
-- name followed by the language code (dpTextoCAS, dpTextoEUS). A new language
-- needs a row in Idiomas and a column for it in every such table.
--
-- Flags hold 'S' for yes; anything else, NULL included, is no.

-- Type catalogue ------------------------------------------------------------

-- Database column types: how a stored value is written as an SQL literal.
CREATE TABLE TiposBD (
  INDICE LONG NOT NULL,
  CLAVE TEXT(4) COLLATE NOCASE NOT NULL,
  PRIMARY KEY (CLAVE)
);

-- Storage types, each naming the column type that writes its literals. Dates
-- (yyyymmdd) go to the database as text and booleans (1/0) as numbers; object,
-- record and record-list fields are never stored and have no column type.
CREATE TABLE TiposPrivados (
  INDICE LONG NOT NULL,
  CLAVE TEXT(4) COLLATE NOCASE NOT NULL,
  CLAVETIPOBD TEXT(4) COLLATE NOCASE,
  PRIMARY KEY (CLAVE)
);

-- Presentation types. The four tables share one key space and all carry the
-- same property columns, so a type of any kind can live in any of them
-- without losing a property: a number type read from a row without a
-- SEPARADORDECIMAL column would show no decimals at all.
CREATE TABLE TiposTexto (
  INDICE LONG NOT NULL,
  CLAVE TEXT(20) COLLATE NOCASE NOT NULL,
  CLAVETIPOPRIVADO TEXT(4) COLLATE NOCASE,
  LONGITUD SHORT,
  DECIMALES LONG,
  ENTEROS LONG,
  SEPARADORDECIMAL TEXT(1) COLLATE NOCASE,
  SEPARADORMILES TEXT(1) COLLATE NOCASE,
  SEPARADOR TEXT(1) COLLATE NOCASE,
  MASCARA TEXT(50) COLLATE NOCASE,
  MAYUSCULAS TEXT(1) COLLATE NOCASE,
  CARACTERES TEXT(1) COLLATE NOCASE,
  SIGNO TEXT(1) COLLATE NOCASE,
  LISTAVALORES TEXT(50) COLLATE NOCASE,
  TABLAVALORES TEXT(50) COLLATE NOCASE,
  LISTAFIJA TEXT(1) COLLATE NOCASE,
  CONSIGLO TEXT(1) COLLATE NOCASE,
  FORMATO TEXT(3) COLLATE NOCASE,
  RellenoIzq TEXT(1) COLLATE NOCASE,
  Maximo LONG,
  MostrarCero TEXT(1) COLLATE NOCASE,
  PRIMARY KEY (CLAVE)
);

CREATE TABLE TiposNumericos (
  INDICE LONG NOT NULL,
  CLAVE TEXT(20) COLLATE NOCASE NOT NULL,
  CLAVETIPOPRIVADO TEXT(4) COLLATE NOCASE,
  LONGITUD SHORT,
  DECIMALES LONG,
  ENTEROS LONG,
  SEPARADORDECIMAL TEXT(1) COLLATE NOCASE,
  SEPARADORMILES TEXT(1) COLLATE NOCASE,
  SEPARADOR TEXT(1) COLLATE NOCASE,
  MASCARA TEXT(50) COLLATE NOCASE,
  MAYUSCULAS TEXT(1) COLLATE NOCASE,
  CARACTERES TEXT(1) COLLATE NOCASE,
  SIGNO TEXT(1) COLLATE NOCASE,
  LISTAVALORES TEXT(50) COLLATE NOCASE,
  TABLAVALORES TEXT(50) COLLATE NOCASE,
  LISTAFIJA TEXT(1) COLLATE NOCASE,
  CONSIGLO TEXT(1) COLLATE NOCASE,
  FORMATO TEXT(3) COLLATE NOCASE,
  RellenoIzq TEXT(1) COLLATE NOCASE,
  Maximo LONG,
  MostrarCero TEXT(1) COLLATE NOCASE,
  PRIMARY KEY (CLAVE)
);

CREATE TABLE TiposFecha (
  INDICE LONG NOT NULL,
  CLAVE TEXT(20) COLLATE NOCASE NOT NULL,
  CLAVETIPOPRIVADO TEXT(4) COLLATE NOCASE,
  LONGITUD SHORT,
  DECIMALES LONG,
  ENTEROS LONG,
  SEPARADORDECIMAL TEXT(1) COLLATE NOCASE,
  SEPARADORMILES TEXT(1) COLLATE NOCASE,
  SEPARADOR TEXT(1) COLLATE NOCASE,
  MASCARA TEXT(50) COLLATE NOCASE,
  MAYUSCULAS TEXT(1) COLLATE NOCASE,
  CARACTERES TEXT(1) COLLATE NOCASE,
  SIGNO TEXT(1) COLLATE NOCASE,
  LISTAVALORES TEXT(50) COLLATE NOCASE,
  TABLAVALORES TEXT(50) COLLATE NOCASE,
  LISTAFIJA TEXT(1) COLLATE NOCASE,
  CONSIGLO TEXT(1) COLLATE NOCASE,
  FORMATO TEXT(3) COLLATE NOCASE,
  RellenoIzq TEXT(1) COLLATE NOCASE,
  Maximo LONG,
  MostrarCero TEXT(1) COLLATE NOCASE,
  PRIMARY KEY (CLAVE)
);

CREATE TABLE TiposObjeto (
  INDICE LONG NOT NULL,
  CLAVE TEXT(20) COLLATE NOCASE NOT NULL,
  CLAVETIPOPRIVADO TEXT(4) COLLATE NOCASE,
  LONGITUD SHORT,
  DECIMALES LONG,
  ENTEROS LONG,
  SEPARADORDECIMAL TEXT(1) COLLATE NOCASE,
  SEPARADORMILES TEXT(1) COLLATE NOCASE,
  SEPARADOR TEXT(1) COLLATE NOCASE,
  MASCARA TEXT(50) COLLATE NOCASE,
  MAYUSCULAS TEXT(1) COLLATE NOCASE,
  CARACTERES TEXT(1) COLLATE NOCASE,
  SIGNO TEXT(1) COLLATE NOCASE,
  LISTAVALORES TEXT(50) COLLATE NOCASE,
  TABLAVALORES TEXT(50) COLLATE NOCASE,
  LISTAFIJA TEXT(1) COLLATE NOCASE,
  CONSIGLO TEXT(1) COLLATE NOCASE,
  FORMATO TEXT(3) COLLATE NOCASE,
  RellenoIzq TEXT(1) COLLATE NOCASE,
  Maximo LONG,
  MostrarCero TEXT(1) COLLATE NOCASE,
  PRIMARY KEY (CLAVE)
);

INSERT INTO TiposBD (INDICE, CLAVE) VALUES
  (1, 'TX'),
  (2, 'NE'),
  (3, 'ND'),
  (4, 'NB');

INSERT INTO TiposPrivados (INDICE, CLAVE, CLAVETIPOBD) VALUES
  (1, 'TX', 'TX'),
  (2, 'NE', 'NE'),
  (3, 'ND', 'ND'),
  (4, 'NB', 'NB'),
  (5, 'IM', 'ND'),
  (6, 'FE', 'TX'),
  (7, 'BO', 'NE'),
  (8, 'OBJ', NULL),
  (9, 'LREG', NULL),
  (10, 'REG', NULL);

-- TEXTO: free text. TEXTOMAY: text typed in capitals. DIGITOS: a code made
-- only of digits (postal codes, telephone numbers).
INSERT INTO TiposTexto (INDICE, CLAVE, CLAVETIPOPRIVADO, MAYUSCULAS, CARACTERES) VALUES
  (1, 'TEXTO', 'TX', 'N', NULL),
  (2, 'TEXTOMAY', 'TX', 'S', NULL),
  (3, 'DIGITOS', 'TX', 'N', '9');

-- Numbers are shown the Spanish way: "." groups thousands, "," separates the
-- decimals. IMPORTE takes its digits from the current currency, so it names
-- neither ENTEROS nor DECIMALES. PORCENTAJE shows anything above 100 as zero.
INSERT INTO TiposNumericos (INDICE, CLAVE, CLAVETIPOPRIVADO, DECIMALES, ENTEROS,
                            SEPARADORDECIMAL, SEPARADORMILES, SIGNO, Maximo, MostrarCero) VALUES
  (1, 'ENTERO', 'NE', 0, 9, ',', NULL, 'N', NULL, 'N'),
  (2, 'NUMERO', 'NE', 0, 9, ',', '.', 'N', NULL, 'N'),
  (3, 'DECIMAL', 'ND', 2, 13, ',', '.', 'N', NULL, 'N'),
  (4, 'DOBLE', 'NB', 2, 13, ',', '.', 'N', NULL, 'N'),
  (5, 'IMPORTE', 'IM', NULL, NULL, ',', '.', 'N', NULL, 'N'),
  (6, 'PORCENTAJE', 'ND', 2, 3, ',', NULL, 'N', 100, 'N');

-- Dates are shown and typed day, month, year with "/".
INSERT INTO TiposFecha (INDICE, CLAVE, CLAVETIPOPRIVADO, LONGITUD, SEPARADOR, MASCARA, CONSIGLO, FORMATO) VALUES
  (1, 'FECHA', 'FE', 10, '/', '##/##/####', 'S', 'DMA');

INSERT INTO TiposObjeto (INDICE, CLAVE, CLAVETIPOPRIVADO) VALUES
  (1, 'BOOLEANO', 'BO'),
  (2, 'OBJETO', 'OBJ'),
  (3, 'LISTAREGISTROS', 'LREG'),
  (4, 'REGISTRO', 'REG');

-- Languages, currencies and messages ----------------------------------------

-- The row with the lowest idINDICE is the language the program starts in.
CREATE TABLE Idiomas (
  idINDICE LONG NOT NULL,
  idClave TEXT(3) COLLATE NOCASE NOT NULL,
  idNombre TEXT(50) COLLATE NOCASE,
  PRIMARY KEY (idClave)
);

INSERT INTO Idiomas (idINDICE, idClave, idNombre) VALUES
  (1, 'CAS', 'Castellano'),
  (2, 'EUS', 'Euskera');

-- The row with the lowest moINDICE is the currency the program starts in.
-- moEnteros and moDecimales are the integer and decimal digits of an amount.
CREATE TABLE Monedas (
  moINDICE LONG NOT NULL,
  moClave TEXT(3) COLLATE NOCASE NOT NULL,
  moEnteros BYTE,
  moDecimales BYTE,
  moNombre TEXT(50) COLLATE NOCASE,
  moAbreviatura TEXT(10) COLLATE NOCASE,
  PRIMARY KEY (moClave)
);

INSERT INTO Monedas (moINDICE, moClave, moEnteros, moDecimales, moNombre, moAbreviatura) VALUES
  (1, 'EUR', 13, 2, 'Euro', '€'),
  (2, 'PTA', 15, 0, 'Peseta', 'Pts');

-- Message texts by block and five-digit code, one text column per language.
CREATE TABLE Mensajes (
  meBloque TEXT(20) COLLATE NOCASE NOT NULL,
  meCodigo TEXT(5) COLLATE NOCASE NOT NULL,
  meTextoCAS TEXT(255) COLLATE NOCASE,
  meTextoEUS TEXT(255) COLLATE NOCASE,
  PRIMARY KEY (meBloque, meCodigo)
);

-- The general messages that validation notes and incidents point to.
INSERT INTO Mensajes (meBloque, meCodigo, meTextoCAS, meTextoEUS) VALUES
  ('0GENERAL', '00020', 'Falta un dato obligatorio.', 'Derrigorrezko datu bat falta da.'),
  ('0GENERAL', '00040', 'La fecha inicial es posterior a la fecha final.',
   'Hasierako data amaierako data baino geroagokoa da.'),
  ('0GENERAL', '00050', 'El NIF no es correcto.', 'IFZ ez da zuzena.');

-- Record, access and value-list definitions ---------------------------------

-- Record definitions: position 0 is the header row, every other position one
-- field in order. drTipo is a storage-type key; drDefinicion names the
-- definition of a REG or LREG field, alone or as table:name.
CREATE TABLE DefRegistros (
  drNombre TEXT(50) COLLATE NOCASE NOT NULL,
  drPosicion SHORT NOT NULL,
  drCampo TEXT(50) COLLATE NOCASE,
  drObligatorio TEXT(1) COLLATE NOCASE,
  drTipo TEXT(4) COLLATE NOCASE,
  drContador LONG,
  drDefinicion TEXT(100) COLLATE NOCASE,
  PRIMARY KEY (drNombre, drPosicion)
);

-- Table access definitions: the header row (position 0) names the table in
-- daField; each field row maps the record field daCampo to the column daField.
-- daClave holds one digit per numbered key the field belongs to.
CREATE TABLE DefAccesoBD (
  daNombre TEXT(50) COLLATE NOCASE NOT NULL,
  daPosicion SHORT NOT NULL,
  daField TEXT(50) COLLATE NOCASE,
  daCampo TEXT(50) COLLATE NOCASE,
  daTipo TEXT(4) COLLATE NOCASE,
  daValor TEXT(255) COLLATE NOCASE,
  daOperador TEXT(10) COLLATE NOCASE,
  daClave TEXT(10) COLLATE NOCASE,
  PRIMARY KEY (daNombre, daPosicion)
);

-- The notary office as the working database keeps it (table NOTARIAS): its
-- three-character code, key 1, and its name.
INSERT INTO DefRegistros (drNombre, drPosicion, drCampo, drObligatorio, drTipo, drContador, drDefinicion) VALUES
  ('NOTARIA', 0, NULL, NULL, NULL, 0, NULL),
  ('NOTARIA', 1, 'CODIGO', 'S', 'TX', 0, NULL),
  ('NOTARIA', 2, 'NOMBRE', 'N', 'TX', 0, NULL);

INSERT INTO DefAccesoBD (daNombre, daPosicion, daField, daCampo, daTipo, daValor, daOperador, daClave) VALUES
  ('NOTARIA', 0, 'NOTARIAS', NULL, NULL, NULL, NULL, NULL),
  ('NOTARIA', 1, 'CODIGO', 'CODIGO', 'TX', NULL, '=', '1'),
  ('NOTARIA', 2, 'NOMBRE', 'NOMBRE', 'TX', NULL, NULL, NULL);

-- Value lists: one row per entry, in lvIndice order.
CREATE TABLE ListasValores (
  lvClave TEXT(50) COLLATE NOCASE NOT NULL,
  lvIndice LONG NOT NULL,
  lvValorInt TEXT(50) COLLATE NOCASE,
  lvValorExt TEXT(50) COLLATE NOCASE,
  lvTextoCAS TEXT(255) COLLATE NOCASE,
  lvTextoEUS TEXT(255) COLLATE NOCASE,
  PRIMARY KEY (lvClave, lvIndice)
);

-- Screen, grid, list-view and menu definitions ------------------------------

-- Screens: the header row (position 0) carries the screen's control and title,
-- every other row one control in tab order.
CREATE TABLE DefPantallas (
  dpNombre TEXT(50) COLLATE NOCASE NOT NULL,
  dpPosicion SHORT NOT NULL,
  dpControl TEXT(50) COLLATE NOCASE,
  dpTextoCAS TEXT(255) COLLATE NOCASE,
  dpTextoEUS TEXT(255) COLLATE NOCASE,
  dpIndex SHORT,
  dpTipoControl TEXT(5) COLLATE NOCASE,
  dpMaxLong SHORT,
  dpAsociado TEXT(50) COLLATE NOCASE,
  dpOrigenDato TEXT(50) COLLATE NOCASE,
  dpTipoDato TEXT(100) COLLATE NOCASE,
  dpDeSalida TEXT(1) COLLATE NOCASE,
  dpControlEtiqueta TEXT(50) COLLATE NOCASE,
  dpIndexEtiqueta SHORT,
  dpCarRellenoEtiq TEXT(1) COLLATE NOCASE,
  PRIMARY KEY (dpNombre, dpPosicion)
);

-- Grids (and list views asked for directly), edit grids and the list views of
-- screens share one layout: every row is one column item, position 0 a header
-- item that makes no column.
CREATE TABLE DefGrids (
  dgNombre TEXT(50) COLLATE NOCASE NOT NULL,
  dgPosicion SHORT NOT NULL,
  dgMaxLong SHORT,
  dgAncho LONG,
  dgFijo TEXT(1) COLLATE NOCASE,
  dgIndice TEXT(1) COLLATE NOCASE,
  dgDeSalida TEXT(1) COLLATE NOCASE,
  dgOrigenDato TEXT(50) COLLATE NOCASE,
  dgTipoDato TEXT(20) COLLATE NOCASE,
  dgTextoCAS TEXT(255) COLLATE NOCASE,
  dgTextoEUS TEXT(255) COLLATE NOCASE,
  PRIMARY KEY (dgNombre, dgPosicion)
);

CREATE TABLE DefEGrids (
  dgNombre TEXT(50) COLLATE NOCASE NOT NULL,
  dgPosicion SHORT NOT NULL,
  dgMaxLong SHORT,
  dgAncho LONG,
  dgFijo TEXT(1) COLLATE NOCASE,
  dgIndice TEXT(1) COLLATE NOCASE,
  dgDeSalida TEXT(1) COLLATE NOCASE,
  dgOrigenDato TEXT(50) COLLATE NOCASE,
  dgTipoDato TEXT(20) COLLATE NOCASE,
  dgTextoCAS TEXT(255) COLLATE NOCASE,
  dgTextoEUS TEXT(255) COLLATE NOCASE,
  PRIMARY KEY (dgNombre, dgPosicion)
);

CREATE TABLE DefListas (
  dgNombre TEXT(50) COLLATE NOCASE NOT NULL,
  dgPosicion SHORT NOT NULL,
  dgMaxLong SHORT,
  dgAncho LONG,
  dgFijo TEXT(1) COLLATE NOCASE,
  dgIndice TEXT(1) COLLATE NOCASE,
  dgDeSalida TEXT(1) COLLATE NOCASE,
  dgOrigenDato TEXT(50) COLLATE NOCASE,
  dgTipoDato TEXT(20) COLLATE NOCASE,
  dgTextoCAS TEXT(255) COLLATE NOCASE,
  dgTextoEUS TEXT(255) COLLATE NOCASE,
  PRIMARY KEY (dgNombre, dgPosicion)
);

-- The grid of the value-table window: code, then description, no fixed
-- column. The window picks TABLAVALORESEUS when the screens are in Basque,
-- whatever the server's language, so each definition carries its own
-- language in both text columns.
INSERT INTO DefGrids (dgNombre, dgPosicion, dgMaxLong, dgAncho, dgFijo, dgIndice, dgDeSalida,
                      dgOrigenDato, dgTipoDato, dgTextoCAS, dgTextoEUS) VALUES
  ('TABLAVALORES', 1, 0, 1500, 'N', 'N', 'N', 'CODIGO', 'TEXTO', 'Código', 'Código'),
  ('TABLAVALORES', 2, 0, 4500, 'N', 'N', 'N', 'DESCRIPCION', 'TEXTO', 'Descripción', 'Descripción'),
  ('TABLAVALORESEUS', 1, 0, 1500, 'N', 'N', 'N', 'CODIGO', 'TEXTO', 'Kodea', 'Kodea'),
  ('TABLAVALORESEUS', 2, 0, 4500, 'N', 'N', 'N', 'DESCRIPCION', 'TEXTO', 'Deskribapena', 'Deskribapena');

-- Menus: rows are read by level, menu control and index; consecutive rows of
-- one menu control form one menu, and dmAccion keys an entry within it.
CREATE TABLE DefMenus (
  dmNombre TEXT(50) COLLATE NOCASE NOT NULL,
  dmNivel SHORT NOT NULL,
  dmMenu TEXT(50) COLLATE NOCASE NOT NULL,
  dmIndex SHORT NOT NULL,
  dmAccion TEXT(50) COLLATE NOCASE,
  dmBoton TEXT(50) COLLATE NOCASE,
  dmVista TEXT(50) COLLATE NOCASE,
  dmCheck TEXT(1) COLLATE NOCASE,
  dmTextoCAS TEXT(255) COLLATE NOCASE,
  dmTextoEUS TEXT(255) COLLATE NOCASE,
  PRIMARY KEY (dmNombre, dmMenu, dmIndex)
);

-- Record locks ----------------------------------------------------------------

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
