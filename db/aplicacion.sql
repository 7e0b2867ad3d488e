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

-- The messages of the declaration domain: the notes of its validations (the
-- block is the note's block, or the entity of an incident), the two
-- questions of a declaration and their title (MODELO600 00002).
INSERT INTO Mensajes (meBloque, meCodigo, meTextoCAS, meTextoEUS) VALUES
  ('DECLARACION', '00001', 'Falta el código de exención de la clase de declaración indicada.',
   'Adierazitako aitorpen-motaren salbuespen-kodea falta da.'),
  ('DECLARACION', '00002', 'Las participaciones de los transmitentes no suman el 100 %.',
   'Eskualdatzaileen partaidetzen batura ez da % 100.'),
  ('DECLARACION', '00003', 'La declaración no tiene importe a ingresar. ¿Desea revisarla antes de continuar?',
   'Aitorpenak ez du ordaintzeko zenbatekorik. Jarraitu aurretik berrikusi nahi duzu?'),
  ('DECLARACION', '00004', 'La operación exige un precio mayor que cero.',
   'Eragiketak zero baino handiagoa den prezioa eskatzen du.'),
  ('DECLARACION', '00005', 'La operación exige al menos un transmitente.',
   'Eragiketak gutxienez eskualdatzaile bat eskatzen du.'),
  ('DECLARACION', '00006', 'La declaración no tiene ninguna finca urbana. ¿Desea añadirla antes de continuar?',
   'Aitorpenak ez du hiri-finkarik. Jarraitu aurretik gehitu nahi duzu?'),
  ('DECLARACION', '00007', 'El código de operación no corresponde a la modalidad de la declaración.',
   'Eragiketa-kodea ez dator bat aitorpenaren modalitatearekin.'),
  ('PROTOCOLO', '00001', 'Falta el número de protocolo.', 'Protokolo-zenbakia falta da.'),
  ('FECHACIERRE', '00001', 'Falta la fecha de cierre del expediente.', 'Espedientearen itxiera-data falta da.'),
  ('FECHACIERRE', '00002', 'El año de cierre es posterior al año en curso.',
   'Itxiera-urtea aurtengo urtea baino geroagokoa da.'),
  ('FECHACIERRE', '00003', 'El año de cierre es anterior a 1990.', 'Itxiera-urtea 1990 baino lehenagokoa da.'),
  ('NUMEXPANTERIOR', '00001', 'Falta el número del expediente que se complementa.',
   'Osatzen den espedientearen zenbakia falta da.'),
  ('URBANA', '00001', 'El número fijo de la finca no es correcto.', 'Finkaren zenbaki finkoa ez da zuzena.'),
  ('NOTARIA', '00002', 'Ya existe una notaría con ese código.', 'Badago kode hori duen notaria bat.'),
  ('MODELO600', '00002', 'Modelo 600', '600 eredua'),
  ('EXPSELECCION', '00001', 'El código inicial es posterior al código final.',
   'Hasierako kodea amaierako kodea baino geroagokoa da.'),
  ('EXPSELECCION', '00020', 'Falta un dato obligatorio.', 'Derrigorrezko datu bat falta da.'),
  ('PRESENTACION', '00020', 'Falta un dato obligatorio.', 'Derrigorrezko datu bat falta da.');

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

-- The records of the declaration domain and the tables behind them. Key items
-- stand at positions 1 to K of each access definition (the statements stop
-- at the last key item), every key item of key 1 is a NOT NULL key column of
-- its table. Storage types as the columns keep them: dates (FE) as yyyymmdd
-- text, flags (BO) as 1/0 in SHORT columns (a record reads a flag from the
-- text 1, which a YESNO column does not give back), amounts (IM) and
-- percentages (ND) in CURRENCY columns, integers (NE) in LONG columns.
--
-- Where the domain names a field but not its column or kind, the natural one
-- is used: the dossier's dates FECHA and FECHAENVIO are dates; the selection
-- items CERRADO and ENVIADO are flags compared with " = ", DESCRIPCION is a
-- text compared with LIKE (the caller escapes the typed text and appends
-- the wildcard), the ranges
-- compare the dossier's columns with " >= " and " <= ". Submission dates
-- (FECHAENVIO of ENVIO and ENVIOGES) are texts in the short date format, as
-- the domain compares them.
--
-- Children of a declaration (TRANSMITENTE, URBANA, RUSTICA) carry the
-- dossier's office and number and the declaration's NUMERO in NUMDEC; key 2
-- is their list key. LISTANOTARIA is NOTARIA as an entry of the presenter's
-- list and is read through the NOTARIA access definition. PRESENTADOR reads
-- and writes the presenter's row through PRESENTA's table. CONTROL holds the
-- dossier-number counter in one row whose key CLAVE is fixed at 00001, so
-- that the counter can be rewritten through a key.
--
-- The key fields of a declaration and of its children, and the presenter's
-- CLAVE, are not mandatory: the save takes them from the dossier and the
-- renumbering, so a record in memory may hold none before it is saved.
INSERT INTO DefRegistros (drNombre, drPosicion, drCampo, drObligatorio, drTipo, drContador, drDefinicion) VALUES
  ('EXPEDIENTE', 0, NULL, NULL, NULL, 0, NULL),
  ('EXPEDIENTE', 1, 'CODIGONOTARIA', 'S', 'TX', 0, NULL),
  ('EXPEDIENTE', 2, 'CODIGO', 'S', 'TX', 0, NULL),
  ('EXPEDIENTE', 3, 'PROTOCOLO', 'N', 'NE', 0, NULL),
  ('EXPEDIENTE', 4, 'TIPO', 'S', 'TX', 0, NULL),
  ('EXPEDIENTE', 5, 'FECHA', 'N', 'FE', 0, NULL),
  ('EXPEDIENTE', 6, 'DESCRIPCION', 'N', 'TX', 0, NULL),
  ('EXPEDIENTE', 7, 'EJERCICIO', 'S', 'NE', 0, NULL),
  ('EXPEDIENTE', 8, 'CERRADO', 'N', 'BO', 0, NULL),
  ('EXPEDIENTE', 9, 'FECHACIERRE', 'N', 'FE', 0, NULL),
  ('EXPEDIENTE', 10, 'ENVIADO', 'N', 'BO', 0, NULL),
  ('EXPEDIENTE', 11, 'FECHAENVIO', 'N', 'FE', 0, NULL),
  ('EXPEDIENTE', 12, 'COMPLEMENTARIA', 'N', 'BO', 0, NULL),
  ('EXPEDIENTE', 13, 'NUMEXPANTERIOR', 'N', 'TX', 0, NULL),
  ('EXPEDIENTE', 14, 'ANOCOMPLEM', 'N', 'TX', 0, NULL),
  ('EXPEDIENTE', 15, 'DECLARACIONES', 'N', 'LREG', 0, 'DECLARACION'),
  ('DECLARACION', 0, NULL, NULL, NULL, 0, NULL),
  ('DECLARACION', 1, 'CODNOTARIA', 'N', 'TX', 0, NULL),
  ('DECLARACION', 2, 'CODEXP', 'N', 'TX', 0, NULL),
  ('DECLARACION', 3, 'NUMERO', 'N', 'NE', 0, NULL),
  ('DECLARACION', 4, 'MODALIDAD', 'S', 'TX', 0, NULL),
  ('DECLARACION', 5, 'CODOPER', 'S', 'TX', 0, NULL),
  ('DECLARACION', 6, 'DESOPER', 'N', 'TX', 0, NULL),
  ('DECLARACION', 7, 'CLASE', 'N', 'TX', 0, NULL),
  ('DECLARACION', 8, 'CODEXENCION', 'N', 'TX', 0, NULL),
  ('DECLARACION', 9, 'DESEXENCION', 'N', 'TX', 0, NULL),
  ('DECLARACION', 10, 'FECHADEVENGO', 'S', 'FE', 0, NULL),
  ('DECLARACION', 11, 'NIF', 'S', 'TX', 0, NULL),
  ('DECLARACION', 12, 'NOMBRE', 'S', 'TX', 0, NULL),
  ('DECLARACION', 13, 'SIGLAS', 'N', 'TX', 0, NULL),
  ('DECLARACION', 14, 'NOMBREVIA', 'N', 'TX', 0, NULL),
  ('DECLARACION', 15, 'NUMEROVIA', 'N', 'TX', 0, NULL),
  ('DECLARACION', 16, 'PISO', 'N', 'TX', 0, NULL),
  ('DECLARACION', 17, 'CODPOSTAL', 'N', 'TX', 0, NULL),
  ('DECLARACION', 18, 'MUNICIPIO', 'N', 'TX', 0, NULL),
  ('DECLARACION', 19, 'PROVINCIA', 'N', 'TX', 0, NULL),
  ('DECLARACION', 20, 'TELEFONO', 'N', 'TX', 0, NULL),
  ('DECLARACION', 21, 'MONEDA', 'S', 'TX', 0, NULL),
  ('DECLARACION', 22, 'PRECIO', 'N', 'IM', 0, NULL),
  ('DECLARACION', 23, 'BASEIMPONIBLE', 'N', 'IM', 0, NULL),
  ('DECLARACION', 24, 'PORREDUC', 'N', 'ND', 0, NULL),
  ('DECLARACION', 25, 'IMPREDUC', 'N', 'IM', 0, NULL),
  ('DECLARACION', 26, 'BASELIQ', 'N', 'IM', 0, NULL),
  ('DECLARACION', 27, 'TIPO', 'N', 'ND', 0, NULL),
  ('DECLARACION', 28, 'CUOTA', 'N', 'IM', 0, NULL),
  ('DECLARACION', 29, 'PORBONIF', 'N', 'ND', 0, NULL),
  ('DECLARACION', 30, 'IMPBONIF', 'N', 'IM', 0, NULL),
  ('DECLARACION', 31, 'IMPINGRESAR', 'N', 'IM', 0, NULL),
  ('DECLARACION', 32, 'INTDEMORA', 'N', 'IM', 0, NULL),
  ('DECLARACION', 33, 'RESTO', 'N', 'IM', 0, NULL),
  ('DECLARACION', 34, 'TOTINGRESAR', 'N', 'IM', 0, NULL),
  ('DECLARACION', 35, 'TRANSMITENTES', 'N', 'LREG', 0, 'TRANSMITENTE'),
  ('DECLARACION', 36, 'URBANAS', 'N', 'LREG', 0, 'URBANA'),
  ('DECLARACION', 37, 'RUSTICAS', 'N', 'LREG', 0, 'RUSTICA'),
  ('TRANSMITENTE', 0, NULL, NULL, NULL, 0, NULL),
  ('TRANSMITENTE', 1, 'CODNOTARIA', 'N', 'TX', 0, NULL),
  ('TRANSMITENTE', 2, 'CODEXP', 'N', 'TX', 0, NULL),
  ('TRANSMITENTE', 3, 'NUMDEC', 'N', 'NE', 0, NULL),
  ('TRANSMITENTE', 4, 'NUMERO', 'N', 'NE', 0, NULL),
  ('TRANSMITENTE', 5, 'NIF', 'N', 'TX', 0, NULL),
  ('TRANSMITENTE', 6, 'NOMBRE', 'S', 'TX', 0, NULL),
  ('TRANSMITENTE', 7, 'PARTICIPACION', 'N', 'ND', 0, NULL),
  ('TRANSMITENTE', 8, 'SIGLAS', 'N', 'TX', 0, NULL),
  ('TRANSMITENTE', 9, 'NOMBREVIA', 'N', 'TX', 0, NULL),
  ('TRANSMITENTE', 10, 'NUMEROVIA', 'N', 'TX', 0, NULL),
  ('TRANSMITENTE', 11, 'PISO', 'N', 'TX', 0, NULL),
  ('TRANSMITENTE', 12, 'CODPOSTAL', 'N', 'TX', 0, NULL),
  ('TRANSMITENTE', 13, 'MUNICIPIO', 'N', 'TX', 0, NULL),
  ('TRANSMITENTE', 14, 'PROVINCIA', 'N', 'TX', 0, NULL),
  ('URBANA', 0, NULL, NULL, NULL, 0, NULL),
  ('URBANA', 1, 'CODNOTARIA', 'N', 'TX', 0, NULL),
  ('URBANA', 2, 'CODEXP', 'N', 'TX', 0, NULL),
  ('URBANA', 3, 'NUMDEC', 'N', 'NE', 0, NULL),
  ('URBANA', 4, 'NUMERO', 'N', 'NE', 0, NULL),
  ('URBANA', 5, 'PORCENTAJE', 'N', 'ND', 0, NULL),
  ('URBANA', 6, 'SIGLAS', 'N', 'TX', 0, NULL),
  ('URBANA', 7, 'NOMBREVIA', 'N', 'TX', 0, NULL),
  ('URBANA', 8, 'NUMEROVIA', 'N', 'TX', 0, NULL),
  ('URBANA', 9, 'PISO', 'N', 'TX', 0, NULL),
  ('URBANA', 10, 'MUNICIPIO', 'S', 'TX', 0, NULL),
  ('URBANA', 11, 'NUMFIJO', 'N', 'TX', 0, NULL),
  ('URBANA', 12, 'CATASTRO', 'N', 'TX', 0, NULL),
  ('URBANA', 13, 'REFCATASTRAL', 'N', 'TX', 0, NULL),
  ('URBANA', 14, 'SUPERFICIE', 'N', 'ND', 0, NULL),
  ('URBANA', 15, 'VALOR', 'N', 'IM', 0, NULL),
  ('URBANA', 16, 'DESCRIPCION', 'N', 'TX', 0, NULL),
  ('RUSTICA', 0, NULL, NULL, NULL, 0, NULL),
  ('RUSTICA', 1, 'CODNOTARIA', 'N', 'TX', 0, NULL),
  ('RUSTICA', 2, 'CODEXP', 'N', 'TX', 0, NULL),
  ('RUSTICA', 3, 'NUMDEC', 'N', 'NE', 0, NULL),
  ('RUSTICA', 4, 'NUMERO', 'N', 'NE', 0, NULL),
  ('RUSTICA', 5, 'PORCENTAJE', 'N', 'ND', 0, NULL),
  ('RUSTICA', 6, 'MUNICIPIO', 'S', 'TX', 0, NULL),
  ('RUSTICA', 7, 'POLIGONO', 'N', 'TX', 0, NULL),
  ('RUSTICA', 8, 'PARCELA', 'N', 'TX', 0, NULL),
  ('RUSTICA', 9, 'PARAJE', 'N', 'TX', 0, NULL),
  ('RUSTICA', 10, 'SUPERFICIE', 'N', 'ND', 0, NULL),
  ('RUSTICA', 11, 'VALOR', 'N', 'IM', 0, NULL),
  ('RUSTICA', 12, 'DESCRIPCION', 'N', 'TX', 0, NULL),
  ('NOTARIA', 0, NULL, NULL, NULL, 0, NULL),
  ('NOTARIA', 1, 'CODIGO', 'S', 'TX', 0, NULL),
  ('NOTARIA', 2, 'NOMBRE', 'N', 'TX', 0, NULL),
  ('NOTARIA', 3, 'NIF', 'N', 'TX', 0, NULL),
  ('NOTARIA', 4, 'NOTARIO', 'N', 'TX', 0, NULL),
  ('NOTARIA', 5, 'SIGLAS', 'N', 'TX', 0, NULL),
  ('NOTARIA', 6, 'NOMBREVIA', 'N', 'TX', 0, NULL),
  ('NOTARIA', 7, 'NUMEROVIA', 'N', 'TX', 0, NULL),
  ('NOTARIA', 8, 'PISO', 'N', 'TX', 0, NULL),
  ('NOTARIA', 9, 'CODPOSTAL', 'N', 'TX', 0, NULL),
  ('NOTARIA', 10, 'MUNICIPIO', 'N', 'TX', 0, NULL),
  ('NOTARIA', 11, 'PROVINCIA', 'N', 'TX', 0, NULL),
  ('NOTARIA', 12, 'TELEFONO', 'N', 'TX', 0, NULL),
  ('LISTANOTARIA', 0, NULL, NULL, NULL, 0, NULL),
  ('LISTANOTARIA', 1, 'CODIGO', 'S', 'TX', 0, NULL),
  ('LISTANOTARIA', 2, 'NOMBRE', 'N', 'TX', 0, NULL),
  ('LISTANOTARIA', 3, 'NIF', 'N', 'TX', 0, NULL),
  ('LISTANOTARIA', 4, 'NOTARIO', 'N', 'TX', 0, NULL),
  ('LISTANOTARIA', 5, 'SIGLAS', 'N', 'TX', 0, NULL),
  ('LISTANOTARIA', 6, 'NOMBREVIA', 'N', 'TX', 0, NULL),
  ('LISTANOTARIA', 7, 'NUMEROVIA', 'N', 'TX', 0, NULL),
  ('LISTANOTARIA', 8, 'PISO', 'N', 'TX', 0, NULL),
  ('LISTANOTARIA', 9, 'CODPOSTAL', 'N', 'TX', 0, NULL),
  ('LISTANOTARIA', 10, 'MUNICIPIO', 'N', 'TX', 0, NULL),
  ('LISTANOTARIA', 11, 'PROVINCIA', 'N', 'TX', 0, NULL),
  ('LISTANOTARIA', 12, 'TELEFONO', 'N', 'TX', 0, NULL),
  ('PRESENTA', 0, NULL, NULL, NULL, 0, NULL),
  ('PRESENTA', 1, 'CLAVE', 'N', 'TX', 0, NULL),
  ('PRESENTA', 2, 'NIF', 'S', 'TX', 0, NULL),
  ('PRESENTA', 3, 'NOMBRE', 'S', 'TX', 0, NULL),
  ('PRESENTA', 4, 'SIGLAS', 'N', 'TX', 0, NULL),
  ('PRESENTA', 5, 'NOMBREVIA', 'N', 'TX', 0, NULL),
  ('PRESENTA', 6, 'NUMEROVIA', 'N', 'TX', 0, NULL),
  ('PRESENTA', 7, 'PISO', 'N', 'TX', 0, NULL),
  ('PRESENTA', 8, 'CODPOSTAL', 'N', 'TX', 0, NULL),
  ('PRESENTA', 9, 'MUNICIPIO', 'N', 'TX', 0, NULL),
  ('PRESENTA', 10, 'PROVINCIA', 'N', 'TX', 0, NULL),
  ('PRESENTA', 11, 'TELEFONO', 'N', 'TX', 0, NULL),
  ('PRESENTA', 12, 'NOTARIAS', 'N', 'LREG', 0, 'LISTANOTARIA'),
  ('PRESENTADOR', 0, NULL, NULL, NULL, 0, NULL),
  ('PRESENTADOR', 1, 'CLAVE', 'N', 'TX', 0, NULL),
  ('PRESENTADOR', 2, 'NIF', 'S', 'TX', 0, NULL),
  ('PRESENTADOR', 3, 'NOMBRE', 'S', 'TX', 0, NULL),
  ('PRESENTADOR', 4, 'SIGLAS', 'N', 'TX', 0, NULL),
  ('PRESENTADOR', 5, 'NOMBREVIA', 'N', 'TX', 0, NULL),
  ('PRESENTADOR', 6, 'NUMEROVIA', 'N', 'TX', 0, NULL),
  ('PRESENTADOR', 7, 'PISO', 'N', 'TX', 0, NULL),
  ('PRESENTADOR', 8, 'CODPOSTAL', 'N', 'TX', 0, NULL),
  ('PRESENTADOR', 9, 'MUNICIPIO', 'N', 'TX', 0, NULL),
  ('PRESENTADOR', 10, 'PROVINCIA', 'N', 'TX', 0, NULL),
  ('PRESENTADOR', 11, 'TELEFONO', 'N', 'TX', 0, NULL),
  ('PRESENTACION', 0, NULL, NULL, NULL, 0, NULL),
  ('PRESENTACION', 1, 'CODIGOENVIO', 'N', 'TX', 0, NULL),
  ('PRESENTACION', 2, 'FECHAPRESENTACION', 'S', 'FE', 0, NULL),
  ('PRESENTACION', 3, 'CODDESTINO', 'S', 'TX', 0, NULL),
  ('PRESENTACION', 4, 'DESDESTINO', 'N', 'TX', 0, NULL),
  ('PRESENTACION', 5, 'OBSERVACIONES', 'N', 'TX', 0, NULL),
  ('ENVIO', 0, NULL, NULL, NULL, 0, NULL),
  ('ENVIO', 1, 'CODIGOENVIO', 'S', 'TX', 0, NULL),
  ('ENVIO', 2, 'FECHAENVIO', 'S', 'TX', 0, NULL),
  ('ENVIO', 3, 'ESTADO', 'S', 'TX', 0, NULL),
  ('ENVIO', 4, 'HORAENVIO', 'N', 'TX', 0, NULL),
  ('ENVIO', 5, 'CODDESTINO', 'N', 'TX', 0, NULL),
  ('ENVIO', 6, 'FICHERO', 'N', 'TX', 0, NULL),
  ('ENVIO', 7, 'NUMEXPEDIENTES', 'N', 'NE', 0, NULL),
  ('ENVIO', 8, 'IDUSUARIO', 'N', 'TX', 0, NULL),
  ('ENVIO', 9, 'DESCRIPCION', 'N', 'TX', 0, NULL),
  ('ENVIOGES', 0, NULL, NULL, NULL, 0, NULL),
  ('ENVIOGES', 1, 'FECHAENVIO', 'S', 'TX', 0, NULL),
  ('ENVIOGES', 2, 'NUMEROENVIO', 'S', 'NE', 0, NULL),
  ('ENVIOGES', 3, 'CODNOTARIA', 'N', 'TX', 0, NULL),
  ('ENVIOGES', 4, 'CODEXP', 'N', 'TX', 0, NULL),
  ('ENVIOGES', 5, 'FICHERO', 'N', 'TX', 0, NULL),
  ('ENVIOGES', 6, 'ESTADO', 'N', 'TX', 0, NULL),
  ('ENVIOGES', 7, 'DESCRIPCION', 'N', 'TX', 0, NULL),
  ('BLOQUEO', 0, NULL, NULL, NULL, 0, NULL),
  ('BLOQUEO', 1, 'ENTIDAD', 'S', 'TX', 0, NULL),
  ('BLOQUEO', 2, 'CLAVE', 'S', 'TX', 0, NULL),
  ('BLOQUEO', 3, 'IDUSUARIO', 'S', 'TX', 0, NULL),
  ('BLOQUEO', 4, 'DESUSUARIO', 'N', 'TX', 0, NULL),
  ('BLOQUEO', 5, 'PROCESO', 'N', 'TX', 0, NULL),
  ('CONTROL', 0, NULL, NULL, NULL, 0, NULL),
  ('CONTROL', 1, 'CLAVE', 'S', 'TX', 0, NULL),
  ('CONTROL', 2, 'CODEXP', 'N', 'NE', 0, NULL),
  ('OPERACION', 0, NULL, NULL, NULL, 0, NULL),
  ('OPERACION', 1, 'CODIGO', 'S', 'TX', 0, NULL),
  ('OPERACION', 2, 'DESCRIPCION', 'N', 'TX', 0, NULL),
  ('SIGLASCALLE', 0, NULL, NULL, NULL, 0, NULL),
  ('SIGLASCALLE', 1, 'CODIGO', 'S', 'TX', 0, NULL),
  ('SIGLASCALLE', 2, 'DESCRIPCION', 'N', 'TX', 0, NULL),
  ('OPERACIONEUS', 0, NULL, NULL, NULL, 0, NULL),
  ('OPERACIONEUS', 1, 'CODIGO', 'S', 'TX', 0, NULL),
  ('OPERACIONEUS', 2, 'DESCRIPCION', 'N', 'TX', 0, NULL),
  ('SIGLASCALLEEUS', 0, NULL, NULL, NULL, 0, NULL),
  ('SIGLASCALLEEUS', 1, 'CODIGO', 'S', 'TX', 0, NULL),
  ('SIGLASCALLEEUS', 2, 'DESCRIPCION', 'N', 'TX', 0, NULL),
  ('EXPSELECCION', 0, NULL, NULL, NULL, 0, NULL),
  ('EXPSELECCION', 1, 'CODNOTARIA', 'N', 'TX', 0, NULL),
  ('EXPSELECCION', 2, 'CODDESDE', 'N', 'TX', 0, NULL),
  ('EXPSELECCION', 3, 'CODHASTA', 'N', 'TX', 0, NULL),
  ('EXPSELECCION', 4, 'FECDESDE', 'N', 'FE', 0, NULL),
  ('EXPSELECCION', 5, 'FECHASTA', 'N', 'FE', 0, NULL),
  ('EXPSELECCION', 6, 'FECCIERREDESDE', 'N', 'FE', 0, NULL),
  ('EXPSELECCION', 7, 'FECCIERREHASTA', 'N', 'FE', 0, NULL),
  ('EXPSELECCION', 8, 'CERRADO', 'N', 'BO', 0, NULL),
  ('EXPSELECCION', 9, 'ENVIADO', 'N', 'BO', 0, NULL),
  ('EXPSELECCION', 10, 'FECENVIODESDE', 'N', 'FE', 0, NULL),
  ('EXPSELECCION', 11, 'FECENVIOHASTA', 'N', 'FE', 0, NULL),
  ('EXPSELECCION', 12, 'TIPO', 'N', 'TX', 0, NULL),
  ('EXPSELECCION', 13, 'EJERCICIO', 'N', 'NE', 0, NULL),
  ('EXPSELECCION', 14, 'DESCRIPCION', 'N', 'TX', 0, NULL),
  ('GPSELEXP', 0, NULL, NULL, NULL, 0, NULL),
  ('GPSELEXP', 1, 'CODNOTARIA', 'N', 'TX', 0, NULL),
  ('GPSELEXP', 2, 'CODDESDE', 'N', 'TX', 0, NULL),
  ('GPSELEXP', 3, 'CODHASTA', 'N', 'TX', 0, NULL),
  ('GPSELEXP', 4, 'FECDESDE', 'N', 'FE', 0, NULL),
  ('GPSELEXP', 5, 'FECHASTA', 'N', 'FE', 0, NULL),
  ('GPSELEXP', 6, 'CERRADO', 'N', 'BO', 0, NULL),
  ('GPSELEXP', 7, 'ENVIADO', 'N', 'BO', 0, NULL),
  ('GPSELEXP', 8, 'DESCRIPCION', 'N', 'TX', 0, NULL),
  ('OPERACIONSEL', 0, NULL, NULL, NULL, 0, NULL),
  ('OPERACIONSEL', 1, 'CODIGO', 'N', 'TX', 0, NULL),
  ('OPERACIONSEL', 2, 'CODIGO2', 'N', 'TX', 0, NULL);

INSERT INTO DefAccesoBD (daNombre, daPosicion, daField, daCampo, daTipo, daValor, daOperador, daClave) VALUES
  ('EXPEDIENTE', 0, 'EXPEDIENTES', NULL, NULL, NULL, NULL, NULL),
  ('EXPEDIENTE', 1, 'CODIGONOTARIA', 'CODIGONOTARIA', 'TX', NULL, '=', '1'),
  ('EXPEDIENTE', 2, 'CODIGO', 'CODIGO', 'TX', NULL, '=', '1'),
  ('EXPEDIENTE', 3, 'PROTOCOLO', 'PROTOCOLO', 'NE', NULL, NULL, NULL),
  ('EXPEDIENTE', 4, 'TIPO', 'TIPO', 'TX', NULL, NULL, NULL),
  ('EXPEDIENTE', 5, 'FECHA', 'FECHA', 'FE', NULL, NULL, NULL),
  ('EXPEDIENTE', 6, 'DESCRIPCION', 'DESCRIPCION', 'TX', NULL, NULL, NULL),
  ('EXPEDIENTE', 7, 'EJERCICIO', 'EJERCICIO', 'NE', NULL, NULL, NULL),
  ('EXPEDIENTE', 8, 'CERRADO', 'CERRADO', 'BO', NULL, NULL, NULL),
  ('EXPEDIENTE', 9, 'FECHACIERRE', 'FECHACIERRE', 'FE', NULL, NULL, NULL),
  ('EXPEDIENTE', 10, 'ENVIADO', 'ENVIADO', 'BO', NULL, NULL, NULL),
  ('EXPEDIENTE', 11, 'FECHAENVIO', 'FECHAENVIO', 'FE', NULL, NULL, NULL),
  ('EXPEDIENTE', 12, 'COMPLEMENTARIA', 'COMPLEMENTARIA', 'BO', NULL, NULL, NULL),
  ('EXPEDIENTE', 13, 'NUMEXPANTERIOR', 'NUMEXPANTERIOR', 'TX', NULL, NULL, NULL),
  ('EXPEDIENTE', 14, 'ANOCOMPLEM', 'ANOCOMPLEM', 'TX', NULL, NULL, NULL),
  ('DECLARACION', 0, 'DECLARACIONES', NULL, NULL, NULL, NULL, NULL),
  ('DECLARACION', 1, 'CODNOTARIA', 'CODNOTARIA', 'TX', NULL, '=', '12'),
  ('DECLARACION', 2, 'CODEXP', 'CODEXP', 'TX', NULL, '=', '12'),
  ('DECLARACION', 3, 'NUMERO', 'NUMERO', 'NE', NULL, '=', '1'),
  ('DECLARACION', 4, 'MODALIDAD', 'MODALIDAD', 'TX', NULL, NULL, NULL),
  ('DECLARACION', 5, 'CODOPER', 'CODOPER', 'TX', NULL, NULL, NULL),
  ('DECLARACION', 6, 'DESOPER', 'DESOPER', 'TX', NULL, NULL, NULL),
  ('DECLARACION', 7, 'CLASE', 'CLASE', 'TX', NULL, NULL, NULL),
  ('DECLARACION', 8, 'CODEXENCION', 'CODEXENCION', 'TX', NULL, NULL, NULL),
  ('DECLARACION', 9, 'DESEXENCION', 'DESEXENCION', 'TX', NULL, NULL, NULL),
  ('DECLARACION', 10, 'FECHADEVENGO', 'FECHADEVENGO', 'FE', NULL, NULL, NULL),
  ('DECLARACION', 11, 'NIF', 'NIF', 'TX', NULL, NULL, NULL),
  ('DECLARACION', 12, 'NOMBRE', 'NOMBRE', 'TX', NULL, NULL, NULL),
  ('DECLARACION', 13, 'SIGLAS', 'SIGLAS', 'TX', NULL, NULL, NULL),
  ('DECLARACION', 14, 'NOMBREVIA', 'NOMBREVIA', 'TX', NULL, NULL, NULL),
  ('DECLARACION', 15, 'NUMEROVIA', 'NUMEROVIA', 'TX', NULL, NULL, NULL),
  ('DECLARACION', 16, 'PISO', 'PISO', 'TX', NULL, NULL, NULL),
  ('DECLARACION', 17, 'CODPOSTAL', 'CODPOSTAL', 'TX', NULL, NULL, NULL),
  ('DECLARACION', 18, 'MUNICIPIO', 'MUNICIPIO', 'TX', NULL, NULL, NULL),
  ('DECLARACION', 19, 'PROVINCIA', 'PROVINCIA', 'TX', NULL, NULL, NULL),
  ('DECLARACION', 20, 'TELEFONO', 'TELEFONO', 'TX', NULL, NULL, NULL),
  ('DECLARACION', 21, 'MONEDA', 'MONEDA', 'TX', NULL, NULL, NULL),
  ('DECLARACION', 22, 'PRECIO', 'PRECIO', 'IM', NULL, NULL, NULL),
  ('DECLARACION', 23, 'BASEIMPONIBLE', 'BASEIMPONIBLE', 'IM', NULL, NULL, NULL),
  ('DECLARACION', 24, 'PORREDUC', 'PORREDUC', 'ND', NULL, NULL, NULL),
  ('DECLARACION', 25, 'IMPREDUC', 'IMPREDUC', 'IM', NULL, NULL, NULL),
  ('DECLARACION', 26, 'BASELIQ', 'BASELIQ', 'IM', NULL, NULL, NULL),
  ('DECLARACION', 27, 'TIPO', 'TIPO', 'ND', NULL, NULL, NULL),
  ('DECLARACION', 28, 'CUOTA', 'CUOTA', 'IM', NULL, NULL, NULL),
  ('DECLARACION', 29, 'PORBONIF', 'PORBONIF', 'ND', NULL, NULL, NULL),
  ('DECLARACION', 30, 'IMPBONIF', 'IMPBONIF', 'IM', NULL, NULL, NULL),
  ('DECLARACION', 31, 'IMPINGRESAR', 'IMPINGRESAR', 'IM', NULL, NULL, NULL),
  ('DECLARACION', 32, 'INTDEMORA', 'INTDEMORA', 'IM', NULL, NULL, NULL),
  ('DECLARACION', 33, 'RESTO', 'RESTO', 'IM', NULL, NULL, NULL),
  ('DECLARACION', 34, 'TOTINGRESAR', 'TOTINGRESAR', 'IM', NULL, NULL, NULL),
  ('TRANSMITENTE', 0, 'TRANSMITENTES', NULL, NULL, NULL, NULL, NULL),
  ('TRANSMITENTE', 1, 'CODNOTARIA', 'CODNOTARIA', 'TX', NULL, '=', '12'),
  ('TRANSMITENTE', 2, 'CODEXP', 'CODEXP', 'TX', NULL, '=', '12'),
  ('TRANSMITENTE', 3, 'NUMDEC', 'NUMDEC', 'NE', NULL, '=', '12'),
  ('TRANSMITENTE', 4, 'NUMERO', 'NUMERO', 'NE', NULL, '=', '1'),
  ('TRANSMITENTE', 5, 'NIF', 'NIF', 'TX', NULL, NULL, NULL),
  ('TRANSMITENTE', 6, 'NOMBRE', 'NOMBRE', 'TX', NULL, NULL, NULL),
  ('TRANSMITENTE', 7, 'PARTICIPACION', 'PARTICIPACION', 'ND', NULL, NULL, NULL),
  ('TRANSMITENTE', 8, 'SIGLAS', 'SIGLAS', 'TX', NULL, NULL, NULL),
  ('TRANSMITENTE', 9, 'NOMBREVIA', 'NOMBREVIA', 'TX', NULL, NULL, NULL),
  ('TRANSMITENTE', 10, 'NUMEROVIA', 'NUMEROVIA', 'TX', NULL, NULL, NULL),
  ('TRANSMITENTE', 11, 'PISO', 'PISO', 'TX', NULL, NULL, NULL),
  ('TRANSMITENTE', 12, 'CODPOSTAL', 'CODPOSTAL', 'TX', NULL, NULL, NULL),
  ('TRANSMITENTE', 13, 'MUNICIPIO', 'MUNICIPIO', 'TX', NULL, NULL, NULL),
  ('TRANSMITENTE', 14, 'PROVINCIA', 'PROVINCIA', 'TX', NULL, NULL, NULL),
  ('URBANA', 0, 'URBANAS', NULL, NULL, NULL, NULL, NULL),
  ('URBANA', 1, 'CODNOTARIA', 'CODNOTARIA', 'TX', NULL, '=', '12'),
  ('URBANA', 2, 'CODEXP', 'CODEXP', 'TX', NULL, '=', '12'),
  ('URBANA', 3, 'NUMDEC', 'NUMDEC', 'NE', NULL, '=', '12'),
  ('URBANA', 4, 'NUMERO', 'NUMERO', 'NE', NULL, '=', '1'),
  ('URBANA', 5, 'PORCENTAJE', 'PORCENTAJE', 'ND', NULL, NULL, NULL),
  ('URBANA', 6, 'SIGLAS', 'SIGLAS', 'TX', NULL, NULL, NULL),
  ('URBANA', 7, 'NOMBREVIA', 'NOMBREVIA', 'TX', NULL, NULL, NULL),
  ('URBANA', 8, 'NUMEROVIA', 'NUMEROVIA', 'TX', NULL, NULL, NULL),
  ('URBANA', 9, 'PISO', 'PISO', 'TX', NULL, NULL, NULL),
  ('URBANA', 10, 'MUNICIPIO', 'MUNICIPIO', 'TX', NULL, NULL, NULL),
  ('URBANA', 11, 'NUMFIJO', 'NUMFIJO', 'TX', NULL, NULL, NULL),
  ('URBANA', 12, 'CATASTRO', 'CATASTRO', 'TX', NULL, NULL, NULL),
  ('URBANA', 13, 'REFCATASTRAL', 'REFCATASTRAL', 'TX', NULL, NULL, NULL),
  ('URBANA', 14, 'SUPERFICIE', 'SUPERFICIE', 'ND', NULL, NULL, NULL),
  ('URBANA', 15, 'VALOR', 'VALOR', 'IM', NULL, NULL, NULL),
  ('URBANA', 16, 'DESCRIPCION', 'DESCRIPCION', 'TX', NULL, NULL, NULL),
  ('RUSTICA', 0, 'RUSTICAS', NULL, NULL, NULL, NULL, NULL),
  ('RUSTICA', 1, 'CODNOTARIA', 'CODNOTARIA', 'TX', NULL, '=', '12'),
  ('RUSTICA', 2, 'CODEXP', 'CODEXP', 'TX', NULL, '=', '12'),
  ('RUSTICA', 3, 'NUMDEC', 'NUMDEC', 'NE', NULL, '=', '12'),
  ('RUSTICA', 4, 'NUMERO', 'NUMERO', 'NE', NULL, '=', '1'),
  ('RUSTICA', 5, 'PORCENTAJE', 'PORCENTAJE', 'ND', NULL, NULL, NULL),
  ('RUSTICA', 6, 'MUNICIPIO', 'MUNICIPIO', 'TX', NULL, NULL, NULL),
  ('RUSTICA', 7, 'POLIGONO', 'POLIGONO', 'TX', NULL, NULL, NULL),
  ('RUSTICA', 8, 'PARCELA', 'PARCELA', 'TX', NULL, NULL, NULL),
  ('RUSTICA', 9, 'PARAJE', 'PARAJE', 'TX', NULL, NULL, NULL),
  ('RUSTICA', 10, 'SUPERFICIE', 'SUPERFICIE', 'ND', NULL, NULL, NULL),
  ('RUSTICA', 11, 'VALOR', 'VALOR', 'IM', NULL, NULL, NULL),
  ('RUSTICA', 12, 'DESCRIPCION', 'DESCRIPCION', 'TX', NULL, NULL, NULL),
  ('NOTARIA', 0, 'NOTARIAS', NULL, NULL, NULL, NULL, NULL),
  ('NOTARIA', 1, 'CODIGO', 'CODIGO', 'TX', NULL, '=', '1'),
  ('NOTARIA', 2, 'NOMBRE', 'NOMBRE', 'TX', NULL, NULL, NULL),
  ('NOTARIA', 3, 'NIF', 'NIF', 'TX', NULL, NULL, NULL),
  ('NOTARIA', 4, 'NOTARIO', 'NOTARIO', 'TX', NULL, NULL, NULL),
  ('NOTARIA', 5, 'SIGLAS', 'SIGLAS', 'TX', NULL, NULL, NULL),
  ('NOTARIA', 6, 'NOMBREVIA', 'NOMBREVIA', 'TX', NULL, NULL, NULL),
  ('NOTARIA', 7, 'NUMEROVIA', 'NUMEROVIA', 'TX', NULL, NULL, NULL),
  ('NOTARIA', 8, 'PISO', 'PISO', 'TX', NULL, NULL, NULL),
  ('NOTARIA', 9, 'CODPOSTAL', 'CODPOSTAL', 'TX', NULL, NULL, NULL),
  ('NOTARIA', 10, 'MUNICIPIO', 'MUNICIPIO', 'TX', NULL, NULL, NULL),
  ('NOTARIA', 11, 'PROVINCIA', 'PROVINCIA', 'TX', NULL, NULL, NULL),
  ('NOTARIA', 12, 'TELEFONO', 'TELEFONO', 'TX', NULL, NULL, NULL),
  ('PRESENTA', 0, 'PRESENTA', NULL, NULL, NULL, NULL, NULL),
  ('PRESENTA', 1, 'CLAVE', 'CLAVE', 'TX', NULL, '=', '1'),
  ('PRESENTA', 2, 'NIF', 'NIF', 'TX', NULL, NULL, NULL),
  ('PRESENTA', 3, 'NOMBRE', 'NOMBRE', 'TX', NULL, NULL, NULL),
  ('PRESENTA', 4, 'SIGLAS', 'SIGLAS', 'TX', NULL, NULL, NULL),
  ('PRESENTA', 5, 'NOMBREVIA', 'NOMBREVIA', 'TX', NULL, NULL, NULL),
  ('PRESENTA', 6, 'NUMEROVIA', 'NUMEROVIA', 'TX', NULL, NULL, NULL),
  ('PRESENTA', 7, 'PISO', 'PISO', 'TX', NULL, NULL, NULL),
  ('PRESENTA', 8, 'CODPOSTAL', 'CODPOSTAL', 'TX', NULL, NULL, NULL),
  ('PRESENTA', 9, 'MUNICIPIO', 'MUNICIPIO', 'TX', NULL, NULL, NULL),
  ('PRESENTA', 10, 'PROVINCIA', 'PROVINCIA', 'TX', NULL, NULL, NULL),
  ('PRESENTA', 11, 'TELEFONO', 'TELEFONO', 'TX', NULL, NULL, NULL),
  ('PRESENTADOR', 0, 'PRESENTA', NULL, NULL, NULL, NULL, NULL),
  ('PRESENTADOR', 1, 'CLAVE', 'CLAVE', 'TX', NULL, '=', '1'),
  ('PRESENTADOR', 2, 'NIF', 'NIF', 'TX', NULL, NULL, NULL),
  ('PRESENTADOR', 3, 'NOMBRE', 'NOMBRE', 'TX', NULL, NULL, NULL),
  ('PRESENTADOR', 4, 'SIGLAS', 'SIGLAS', 'TX', NULL, NULL, NULL),
  ('PRESENTADOR', 5, 'NOMBREVIA', 'NOMBREVIA', 'TX', NULL, NULL, NULL),
  ('PRESENTADOR', 6, 'NUMEROVIA', 'NUMEROVIA', 'TX', NULL, NULL, NULL),
  ('PRESENTADOR', 7, 'PISO', 'PISO', 'TX', NULL, NULL, NULL),
  ('PRESENTADOR', 8, 'CODPOSTAL', 'CODPOSTAL', 'TX', NULL, NULL, NULL),
  ('PRESENTADOR', 9, 'MUNICIPIO', 'MUNICIPIO', 'TX', NULL, NULL, NULL),
  ('PRESENTADOR', 10, 'PROVINCIA', 'PROVINCIA', 'TX', NULL, NULL, NULL),
  ('PRESENTADOR', 11, 'TELEFONO', 'TELEFONO', 'TX', NULL, NULL, NULL),
  ('PRESENTACION', 0, 'PRESENTACIONES', NULL, NULL, NULL, NULL, NULL),
  ('PRESENTACION', 1, 'CODIGOENVIO', 'CODIGOENVIO', 'TX', NULL, '=', '1'),
  ('PRESENTACION', 2, 'FECHAPRESENTACION', 'FECHAPRESENTACION', 'FE', NULL, NULL, NULL),
  ('PRESENTACION', 3, 'CODDESTINO', 'CODDESTINO', 'TX', NULL, NULL, NULL),
  ('PRESENTACION', 4, 'DESDESTINO', 'DESDESTINO', 'TX', NULL, NULL, NULL),
  ('PRESENTACION', 5, 'OBSERVACIONES', 'OBSERVACIONES', 'TX', NULL, NULL, NULL),
  ('ENVIO', 0, 'ENVIOS', NULL, NULL, NULL, NULL, NULL),
  ('ENVIO', 1, 'CODIGOENVIO', 'CODIGOENVIO', 'TX', NULL, '=', '1'),
  ('ENVIO', 2, 'FECHAENVIO', 'FECHAENVIO', 'TX', NULL, '=', '2'),
  ('ENVIO', 3, 'ESTADO', 'ESTADO', 'TX', NULL, '=', '5'),
  ('ENVIO', 4, 'HORAENVIO', 'HORAENVIO', 'TX', NULL, NULL, NULL),
  ('ENVIO', 5, 'CODDESTINO', 'CODDESTINO', 'TX', NULL, NULL, NULL),
  ('ENVIO', 6, 'FICHERO', 'FICHERO', 'TX', NULL, NULL, NULL),
  ('ENVIO', 7, 'NUMEXPEDIENTES', 'NUMEXPEDIENTES', 'NE', NULL, NULL, NULL),
  ('ENVIO', 8, 'IDUSUARIO', 'IDUSUARIO', 'TX', NULL, NULL, NULL),
  ('ENVIO', 9, 'DESCRIPCION', 'DESCRIPCION', 'TX', NULL, NULL, NULL),
  ('ENVIOGES', 0, 'ENVIOSGES', NULL, NULL, NULL, NULL, NULL),
  ('ENVIOGES', 1, 'FECHAENVIO', 'FECHAENVIO', 'TX', NULL, '=', '12'),
  ('ENVIOGES', 2, 'NUMEROENVIO', 'NUMEROENVIO', 'NE', NULL, '=', '1'),
  ('ENVIOGES', 3, 'CODNOTARIA', 'CODNOTARIA', 'TX', NULL, NULL, NULL),
  ('ENVIOGES', 4, 'CODEXP', 'CODEXP', 'TX', NULL, NULL, NULL),
  ('ENVIOGES', 5, 'FICHERO', 'FICHERO', 'TX', NULL, NULL, NULL),
  ('ENVIOGES', 6, 'ESTADO', 'ESTADO', 'TX', NULL, NULL, NULL),
  ('ENVIOGES', 7, 'DESCRIPCION', 'DESCRIPCION', 'TX', NULL, NULL, NULL),
  ('BLOQUEO', 0, 'BLOQUEOSENVIO', NULL, NULL, NULL, NULL, NULL),
  ('BLOQUEO', 1, 'ENTIDAD', 'ENTIDAD', 'TX', NULL, '=', '1'),
  ('BLOQUEO', 2, 'CLAVE', 'CLAVE', 'TX', NULL, '=', '1'),
  ('BLOQUEO', 3, 'IDUSUARIO', 'IDUSUARIO', 'TX', NULL, '=', '3'),
  ('BLOQUEO', 4, 'DESUSUARIO', 'DESUSUARIO', 'TX', NULL, NULL, NULL),
  ('BLOQUEO', 5, 'PROCESO', 'PROCESO', 'TX', NULL, NULL, NULL),
  ('CONTROL', 0, 'CONTROL', NULL, NULL, NULL, NULL, NULL),
  ('CONTROL', 1, 'CLAVE', 'CLAVE', 'TX', '00001', '=', '1'),
  ('CONTROL', 2, 'CODEXP', 'CODEXP', 'NE', NULL, NULL, NULL),
  ('OPERACION', 0, 'OPERACION', NULL, NULL, NULL, NULL, NULL),
  ('OPERACION', 1, 'CODIGO', 'CODIGO', 'TX', NULL, '=', '1'),
  ('OPERACION', 2, 'DESCRIPCION', 'DESCRIPCION', 'TX', NULL, NULL, NULL),
  ('SIGLASCALLE', 0, 'SIGLASCALLE', NULL, NULL, NULL, NULL, NULL),
  ('SIGLASCALLE', 1, 'CODIGO', 'CODIGO', 'TX', NULL, '=', '1'),
  ('SIGLASCALLE', 2, 'DESCRIPCION', 'DESCRIPCION', 'TX', NULL, NULL, NULL),
  ('OPERACIONEUS', 0, 'OPERACION', NULL, NULL, NULL, NULL, NULL),
  ('OPERACIONEUS', 1, 'CODIGO', 'CODIGO', 'TX', NULL, ' = ', '1'),
  ('OPERACIONEUS', 2, 'DESCRIPCIONEUS', 'DESCRIPCION', 'TX', NULL, NULL, NULL),
  ('SIGLASCALLEEUS', 0, 'SIGLASCALLE', NULL, NULL, NULL, NULL, NULL),
  ('SIGLASCALLEEUS', 1, 'CODIGO', 'CODIGO', 'TX', NULL, ' = ', '1'),
  ('SIGLASCALLEEUS', 2, 'DESCRIPCIONEUS', 'DESCRIPCION', 'TX', NULL, NULL, NULL),
  ('EXPSELECCION', 0, 'EXPEDIENTES', NULL, NULL, NULL, NULL, NULL),
  ('EXPSELECCION', 1, 'CODIGONOTARIA', 'CODNOTARIA', 'TX', NULL, ' = ', '1'),
  ('EXPSELECCION', 2, 'CODIGO', 'CODDESDE', 'TX', NULL, ' >= ', '1'),
  ('EXPSELECCION', 3, 'CODIGO', 'CODHASTA', 'TX', NULL, ' <= ', '1'),
  ('EXPSELECCION', 4, 'FECHA', 'FECDESDE', 'FE', NULL, ' >= ', '1'),
  ('EXPSELECCION', 5, 'FECHA', 'FECHASTA', 'FE', NULL, ' <= ', '1'),
  ('EXPSELECCION', 6, 'FECHACIERRE', 'FECCIERREDESDE', 'FE', NULL, ' >= ', '1'),
  ('EXPSELECCION', 7, 'FECHACIERRE', 'FECCIERREHASTA', 'FE', NULL, ' <= ', '1'),
  ('EXPSELECCION', 8, 'CERRADO', 'CERRADO', 'BO', NULL, ' = ', '1'),
  ('EXPSELECCION', 9, 'ENVIADO', 'ENVIADO', 'BO', NULL, ' = ', '1'),
  ('EXPSELECCION', 10, 'FECHAENVIO', 'FECENVIODESDE', 'FE', NULL, ' >= ', '1'),
  ('EXPSELECCION', 11, 'FECHAENVIO', 'FECENVIOHASTA', 'FE', NULL, ' <= ', '1'),
  ('EXPSELECCION', 12, 'TIPO', 'TIPO', 'TX', NULL, ' = ', '1'),
  ('EXPSELECCION', 13, 'EJERCICIO', 'EJERCICIO', 'NE', NULL, ' = ', '1'),
  ('EXPSELECCION', 14, 'DESCRIPCION', 'DESCRIPCION', 'TX', NULL, ' LIKE ', '1'),
  ('GPSELEXP', 0, 'EXPEDIENTES', NULL, NULL, NULL, NULL, NULL),
  ('GPSELEXP', 1, 'CODIGONOTARIA', 'CODNOTARIA', 'TX', NULL, ' = ', '1'),
  ('GPSELEXP', 2, 'CODIGO', 'CODDESDE', 'TX', NULL, ' >= ', '1'),
  ('GPSELEXP', 3, 'CODIGO', 'CODHASTA', 'TX', NULL, ' <= ', '1'),
  ('GPSELEXP', 4, 'FECHA', 'FECDESDE', 'FE', NULL, ' >= ', '1'),
  ('GPSELEXP', 5, 'FECHA', 'FECHASTA', 'FE', NULL, ' <= ', '1'),
  ('GPSELEXP', 6, 'CERRADO', 'CERRADO', 'BO', NULL, ' = ', '1'),
  ('GPSELEXP', 7, 'ENVIADO', 'ENVIADO', 'BO', NULL, ' = ', '1'),
  ('GPSELEXP', 8, 'DESCRIPCION', 'DESCRIPCION', 'TX', NULL, ' LIKE ', '1'),
  ('OPERACIONSEL', 0, 'OPERACION', NULL, NULL, NULL, NULL, NULL),
  ('OPERACIONSEL', 1, 'CODIGO', 'CODIGO', 'TX', NULL, ' >= ', '1'),
  ('OPERACIONSEL', 2, 'CODIGO', 'CODIGO2', 'TX', NULL, ' < ', '1');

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

-- Code tables -----------------------------------------------------------------

-- Code tables read through the record and access definitions of their own
-- name (CODIGO, key 1, and DESCRIPCION). DESCRIPCION is the Spanish text and
-- DESCRIPCIONEUS the Basque one; the definitions OPERACIONEUS and
-- SIGLASCALLEEUS read the same rows with the Basque text as DESCRIPCION.
-- The first character of an operation code is its mode: T transfers for a
-- price (mode 1), J and N documented legal acts (mode 2), S company
-- operations (mode 3).
CREATE TABLE OPERACION (
  CODIGO TEXT(3) COLLATE NOCASE NOT NULL,
  DESCRIPCION TEXT(100) COLLATE NOCASE,
  DESCRIPCIONEUS TEXT(100) COLLATE NOCASE,
  PRIMARY KEY (CODIGO)
);

CREATE TABLE SIGLASCALLE (
  CODIGO TEXT(3) COLLATE NOCASE NOT NULL,
  DESCRIPCION TEXT(100) COLLATE NOCASE,
  DESCRIPCIONEUS TEXT(100) COLLATE NOCASE,
  PRIMARY KEY (CODIGO)
);

INSERT INTO OPERACION (CODIGO, DESCRIPCION, DESCRIPCIONEUS) VALUES
  ('T01', 'Compraventa de bienes inmuebles', 'Ondasun higiezinen salerosketa'),
  ('T02', 'Compraventa de bienes muebles', 'Ondasun higigarrien salerosketa'),
  ('T03', 'Constitución de derechos reales', 'Eskubide errealen eraketa'),
  ('T04', 'Arrendamiento', 'Errentamendua'),
  ('T05', 'Concesión administrativa', 'Administrazio-emakida'),
  ('J01', 'Letras de cambio y documentos de giro', 'Kanbio-letrak eta igorpen-agiriak'),
  ('J02', 'Anotaciones preventivas', 'Aurreneurrizko idatzoharrak'),
  ('N01', 'Primera transmisión de inmuebles sujeta al IVA', 'BEZari lotutako higiezinen lehen eskualdaketa'),
  ('N02', 'Préstamo con garantía hipotecaria', 'Hipoteka-bermeko maileguak'),
  ('N03', 'Declaración de obra nueva y división horizontal', 'Obra berriaren aitorpena eta jabetza horizontala'),
  ('N04', 'Agrupación, agregación, segregación y división', 'Bilketa, gehiketa, bereizketa eta zatiketa'),
  ('S01', 'Constitución de sociedades', 'Sozietateen eraketa'),
  ('S02', 'Ampliación de capital', 'Kapital-gehikuntza'),
  ('S03', 'Reducción de capital y disolución', 'Kapital-murrizketa eta desegitea'),
  ('S04', 'Fusión y escisión de sociedades', 'Sozietateen bat-egitea eta zatiketa');

INSERT INTO SIGLASCALLE (CODIGO, DESCRIPCION, DESCRIPCIONEUS) VALUES
  ('CL', 'Calle', 'Kalea'),
  ('AV', 'Avenida', 'Etorbidea'),
  ('PZ', 'Plaza', 'Plaza'),
  ('PS', 'Paseo', 'Pasealekua'),
  ('CM', 'Camino', 'Bidea'),
  ('CR', 'Carretera', 'Errepidea'),
  ('BO', 'Barrio', 'Auzoa'),
  ('TR', 'Travesía', 'Zeharkalea'),
  ('RD', 'Ronda', 'Inguruko bidea'),
  ('GL', 'Glorieta', 'Biribilgunea');

-- Value lists of the domain: exemptions of a declaration, dossier types and
-- the destinations of a presentation.
INSERT INTO ListasValores (lvClave, lvIndice, lvValorInt, lvValorExt, lvTextoCAS, lvTextoEUS) VALUES
  ('EXENCION', 1, '01', '01', 'Vivienda de protección oficial', 'Babes ofizialeko etxebizitza'),
  ('EXENCION', 2, '02', '02', 'Familia numerosa', 'Familia ugaria'),
  ('EXENCION', 3, '03', '03', 'Entidad sin fines lucrativos', 'Irabazi-asmorik gabeko erakundea'),
  ('EXENCION', 4, '04', '04', 'Cooperativa protegida', 'Kooperatiba babestua'),
  ('EXENCION', 5, '05', '05', 'Adquisición por una administración pública', 'Administrazio publiko batek eskuratua'),
  ('EXENCION', 6, '06', '06', 'Otras exenciones', 'Beste salbuespen batzuk'),
  ('TIPOEXP', 1, '1', '1', 'Documento notarial', 'Notario-agiria'),
  ('TIPOEXP', 2, '2', '2', 'Documento privado', 'Agiri pribatua'),
  ('TIPOEXP', 3, '3', '3', 'Documento judicial', 'Agiri judiziala'),
  ('TIPOEXP', 4, '4', '4', 'Documento administrativo', 'Administrazio-agiria'),
  ('DESTINO', 1, '01', '01', 'Hacienda Foral de Bizkaia', 'Bizkaiko Foru Ogasuna'),
  ('DESTINO', 2, '02', '02', 'Hacienda Foral de Gipuzkoa', 'Gipuzkoako Foru Ogasuna'),
  ('DESTINO', 3, '03', '03', 'Hacienda Foral de Álava', 'Arabako Foru Ogasuna'),
  ('DESTINO', 4, '04', '04', 'Otra administración tributaria', 'Beste zerga-administrazio bat');

-- The presentation types that bind fields to those lists and tables.
INSERT INTO TiposTexto (INDICE, CLAVE, CLAVETIPOPRIVADO, MAYUSCULAS, LISTAVALORES, TABLAVALORES) VALUES
  (4, 'EXENCION', 'TX', 'S', 'EXENCION', NULL),
  (5, 'TIPOEXP', 'TX', 'S', 'TIPOEXP', NULL),
  (6, 'DESTINO', 'TX', 'S', 'DESTINO', NULL),
  (7, 'OPERACION', 'TX', 'S', NULL, 'OPERACION'),
  (8, 'SIGLASCALLE', 'TX', 'S', NULL, 'SIGLASCALLE');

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

-- Example screen of the host: a declaration of a notary office's dossier ------

-- The screen DECLARACION shows a declaration on the host's form
-- frmDeclaracion: text, number, date and amount fields in the host's
-- edit-text controls (the operation is a code table, the exemption a value
-- list), the mode as option buttons of the list MODALIDAD, the operation's
-- description in a label, the transferors in a grid and the urban
-- properties in a list view. Labels are filled with leader dots.
INSERT INTO ListasValores (lvClave, lvIndice, lvValorInt, lvValorExt, lvTextoCAS, lvTextoEUS) VALUES
  ('MODALIDAD', 1, '1', '1', 'Transmisiones patrimoniales', 'Ondare-eskualdaketak'),
  ('MODALIDAD', 2, '2', '2', 'Actos jurídicos documentados', 'Egintza juridiko dokumentatuak'),
  ('MODALIDAD', 3, '3', '3', 'Operaciones societarias', 'Sozietate-eragiketak');

INSERT INTO TiposTexto (INDICE, CLAVE, CLAVETIPOPRIVADO, MAYUSCULAS, LISTAVALORES, TABLAVALORES) VALUES
  (9, 'MODALIDAD', 'TX', 'S', 'MODALIDAD', NULL);

INSERT INTO DefPantallas (dpNombre, dpPosicion, dpControl, dpTextoCAS, dpTextoEUS, dpIndex, dpTipoControl,
                          dpMaxLong, dpAsociado, dpOrigenDato, dpTipoDato, dpDeSalida, dpControlEtiqueta,
                          dpIndexEtiqueta, dpCarRellenoEtiq) VALUES
  ('DECLARACION', 0, 'frmDeclaracion', 'Declaración', 'Aitorpena', 0, NULL, 0, NULL, NULL, NULL, 'N', NULL, 0, NULL),
  ('DECLARACION', 1, 'txtCampo', 'Número', 'Zenbakia', 0, 'TBX', 0, NULL, 'NUMERO', 'ENTERO', 'S', 'lblCampo', 0, '.'),
  ('DECLARACION', 2, 'txtCampo', 'Adquirente', 'Eskuratzailea', 1, 'TBX', 40, NULL, 'NOMBRE', 'TEXTOMAY', 'N', 'lblCampo', 1, '.'),
  ('DECLARACION', 3, 'txtCampo', 'Fecha de devengo', 'Sortzapen-data', 2, 'TBX', 0, NULL, 'FECHADEVENGO', 'FECHA', 'N', 'lblCampo', 2, '.'),
  ('DECLARACION', 4, 'txtCampo', 'Operación', 'Eragiketa', 3, 'TBX', 3, NULL, 'CODOPER', 'OPERACION', 'N', 'lblCampo', 3, '.'),
  ('DECLARACION', 5, 'txtCampo', 'Exención', 'Salbuespena', 4, 'TBX', 0, NULL, 'CODEXENCION', 'EXENCION', 'N', 'lblCampo', 4, '.'),
  ('DECLARACION', 6, 'txtCampo', 'Precio', 'Prezioa', 5, 'TBX', 0, NULL, 'PRECIO', 'IMPORTE', 'N', 'lblCampo', 5, '.'),
  ('DECLARACION', 7, 'optModalidad', NULL, NULL, 0, 'OPB', 0, NULL, 'MODALIDAD', 'MODALIDAD', 'N', NULL, 0, NULL),
  ('DECLARACION', 8, 'optModalidad', NULL, NULL, 1, 'OPB', 0, NULL, 'MODALIDAD', 'MODALIDAD', 'N', NULL, 0, NULL),
  ('DECLARACION', 9, 'optModalidad', NULL, NULL, 2, 'OPB', 0, NULL, 'MODALIDAD', 'MODALIDAD', 'N', NULL, 0, NULL),
  ('DECLARACION', 10, 'lblDesOper', NULL, NULL, 0, 'LBL', 0, NULL, 'DESOPER', 'TEXTO', 'S', NULL, 0, NULL),
  ('DECLARACION', 11, 'grdTransmitentes', 'Transmitentes', 'Eskualdatzaileak', 0, 'GRD', 0, NULL, 'TRANSMITENTES',
   'TRANSMITENTES', 'N', 'lblLista', 0, NULL),
  ('DECLARACION', 12, 'lsvUrbanas', 'Fincas urbanas', 'Hiri-finkak', 0, 'LSV', 0, NULL, 'URBANAS', 'URBANAS', 'N',
   'lblLista', 1, NULL);

INSERT INTO DefGrids (dgNombre, dgPosicion, dgMaxLong, dgAncho, dgFijo, dgIndice, dgDeSalida,
                      dgOrigenDato, dgTipoDato, dgTextoCAS, dgTextoEUS) VALUES
  ('TRANSMITENTES', 0, 0, 0, 'N', 'N', 'N', NULL, NULL, NULL, NULL),
  ('TRANSMITENTES', 1, 0, 500, 'S', 'S', 'N', NULL, NULL, 'Nº', 'Zk.'),
  ('TRANSMITENTES', 2, 0, 1300, 'N', 'N', 'N', 'NIF', 'TEXTOMAY', 'NIF', 'IFZ'),
  ('TRANSMITENTES', 3, 0, 3000, 'N', 'N', 'N', 'NOMBRE', 'TEXTO', 'Nombre', 'Izena'),
  ('TRANSMITENTES', 4, 0, 900, 'N', 'N', 'N', 'PARTICIPACION', 'PORCENTAJE', '% Part.', '% Part.');

-- A list view makes a column of every row, so its definition has no header
-- row; its first column stays left-aligned, so it is no number.
INSERT INTO DefListas (dgNombre, dgPosicion, dgMaxLong, dgAncho, dgFijo, dgIndice, dgDeSalida,
                       dgOrigenDato, dgTipoDato, dgTextoCAS, dgTextoEUS) VALUES
  ('URBANAS', 1, 0, 35, 'N', 'N', 'N', 'MUNICIPIO', 'TEXTOMAY', 'Municipio', 'Udalerria'),
  ('URBANAS', 2, 0, 10, 'N', 'N', 'N', 'NUMERO', 'ENTERO', 'Nº', 'Zk.'),
  ('URBANAS', 3, 0, 30, 'N', 'N', 'N', 'REFCATASTRAL', 'TEXTOMAY', 'Referencia catastral', 'Katastro-erreferentzia'),
  ('URBANAS', 4, 0, 25, 'N', 'N', 'N', 'VALOR', 'IMPORTE', 'Valor', 'Balioa');

-- The screen EXPEDIENTE shows a dossier on the host's form frmExpediente:
-- its closed flag as a plain check box, its type as check boxes and as the
-- tabs of a tabbed dialog of the list TIPOEXP, a tab strip's tab and its
-- declarations in the host's editable grid, whose definition has no header
-- row so that the agent's column widths and the grid's columns line up.
INSERT INTO DefPantallas (dpNombre, dpPosicion, dpControl, dpTextoCAS, dpTextoEUS, dpIndex, dpTipoControl,
                          dpMaxLong, dpAsociado, dpOrigenDato, dpTipoDato, dpDeSalida, dpControlEtiqueta,
                          dpIndexEtiqueta, dpCarRellenoEtiq) VALUES
  ('EXPEDIENTE', 0, 'frmExpediente', 'Expediente', 'Espedientea', 0, NULL, 0, NULL, NULL, NULL, 'N', NULL, 0, NULL),
  ('EXPEDIENTE', 1, 'chkCerrado', 'Cerrado', 'Itxita', 0, 'CHK', 0, NULL, 'CERRADO', 'BOOLEANO', 'N', NULL, 0, NULL),
  ('EXPEDIENTE', 2, 'chkTipo', NULL, NULL, 0, 'CHK', 0, NULL, 'TIPO', 'TIPOEXP', 'N', NULL, 0, NULL),
  ('EXPEDIENTE', 3, 'chkTipo', NULL, NULL, 1, 'CHK', 0, NULL, 'TIPO', 'TIPOEXP', 'N', NULL, 0, NULL),
  ('EXPEDIENTE', 4, 'tabTipo', NULL, NULL, 0, 'TAB', 0, NULL, NULL, 'TIPOEXP', 'N', NULL, 0, NULL),
  ('EXPEDIENTE', 5, 'tbsDatos', 'Datos generales', 'Datu orokorrak', 1, 'TBS', 0, NULL, NULL, NULL, 'N', NULL, 0, NULL),
  ('EXPEDIENTE', 6, 'edgDeclaraciones', NULL, NULL, 0, 'EDGRD', 0, NULL, NULL, 'DECLARACIONES', 'N', NULL, 0, NULL);

INSERT INTO DefEGrids (dgNombre, dgPosicion, dgMaxLong, dgAncho, dgFijo, dgIndice, dgDeSalida,
                       dgOrigenDato, dgTipoDato, dgTextoCAS, dgTextoEUS) VALUES
  ('DECLARACIONES', 1, 0, 600, 'N', 'N', 'S', 'NUMERO', 'ENTERO', 'Nº', 'Zk.'),
  ('DECLARACIONES', 2, 3, 900, 'N', 'N', 'N', 'CODOPER', 'OPERACION', 'Operación', 'Eragiketa'),
  ('DECLARACIONES', 3, 0, 1500, 'N', 'N', 'N', 'PRECIO', 'IMPORTE', 'Precio', 'Prezioa');

-- The example host's notary office form: its screen, its fixed menus and
-- toolbar (NOTARIA) and its generic menus (NOTARIARECIENTES)-------------------
INSERT INTO DefPantallas (dpNombre, dpPosicion, dpControl, dpTextoCAS, dpTextoEUS, dpIndex, dpTipoControl,
                          dpMaxLong, dpAsociado, dpOrigenDato, dpTipoDato, dpDeSalida, dpControlEtiqueta,
                          dpIndexEtiqueta, dpCarRellenoEtiq) VALUES
  ('NOTARIA', 0, 'frmNotaria', 'Notaría', 'Notaria', 0, NULL, 0, NULL, NULL, NULL, 'N', NULL, 0, NULL),
  ('NOTARIA', 1, 'txtCampo', 'Código', 'Kodea', 0, 'TBX', 10, NULL, 'CODIGO', 'TEXTOMAY', 'N', 'lblCampo', 0, NULL),
  ('NOTARIA', 2, 'txtCampo', 'Nombre', 'Izena', 1, 'TBX', 40, NULL, 'NOMBRE', 'TEXTOMAY', 'N', 'lblCampo', 1, NULL),
  ('NOTARIA', 3, 'txtCampo', 'Siglas de la vía', 'Bidearen siglak', 2, 'TBX', 2, NULL, 'SIGLAS', 'SIGLASCALLE', 'N', 'lblCampo', 2, NULL);
INSERT INTO DefMenus (dmNombre, dmNivel, dmMenu, dmIndex, dmAccion, dmBoton, dmVista, dmCheck,
                      dmTextoCAS, dmTextoEUS) VALUES
  ('NOTARIA', 1, 'mnuArchivo', 0, 'NUEVO', 'nuevo', '*', 'N', '&Nueva notaría', 'Notaria &berria'),
  ('NOTARIA', 1, 'mnuArchivo', 1, 'GUARDAR', '-guardar', 'NOTARIA', 'N', '&Guardar', '&Gorde'),
  ('NOTARIA', 1, 'mnuArchivo', 2, '', '', 'MAIN', 'N', '-', '-'),
  ('NOTARIA', 1, 'mnuArchivo', 3, 'IMPRIMIR', 'imprimir', 'MAIN', 'N', '&Imprimir && ver', '&Inprimatu && ikusi'),
  ('NOTARIA', 1, 'mnuArchivo', 4, 'SALIR', '-', '*', 'N', '&Salir', '&Irten'),
  ('NOTARIA', 2, 'mnuVer', 0, 'EXPEDIENTES', '', 'EXPEDIENTE', 'N', '&Expedientes', '&Espedienteak'),
  ('NOTARIARECIENTES', 1, 'mnuVentana', 0, 'VENTANA1', '', '*', 'N', 'Ventana &1', '&1 leihoa'),
  ('NOTARIARECIENTES', 1, 'mnuVentana', 1, 'VENTANA2', '', '-', 'N', 'Ventana &2', '&2 leihoa'),
  ('NOTARIARECIENTES', 2, 'mnuReciente', 0, 'RECIENTE0', '', '-', 'N', '(ninguna)', '(bat ere ez)'),
  ('NOTARIARECIENTES', 2, 'mnuReciente', 1, 'RECIENTE1', '', '-', 'N', '(oculta)', '(ezkutua)'),
  ('NOTARIARECIENTES', 2, 'mnuReciente', 2, 'RECIENTE2', '', '*', 'N', '&1 Notaría de Bilbao', '&1 Bilboko notaria');
