/*
 * Takes one example dossier through its whole life and prints the result on the console.
 * RecorrerExpediente puts the application server and two connections in a keyed collection for
 * controlModelo600, and Recorrer then lists the stored dossiers, asks for a new number and has
 * CrearYMostrar do the rest. The Nuevo functions build the records in memory, Validar gathers the
 * notes, and the Mostrar functions print what was read back after saving. Failures are written to
 * the error stream and come back as false. AbrirEnvios stands apart: it opens a connection for the
 * caller.
 */
#include "host/RecorridoExpediente.h"

#include <iostream>
#include <vector>

#include "datos/modelo/clsDefRegistro.h"
#include "datos/modelo/clsListaRegistros.h"
#include "datos/modelo/clsRegistro.h"
#include "datos/servidor/clsConexionBD.h"
#include "datos/servidor/clsServApp.h"
#include "declaracion/cls600Declaracion.h"
#include "declaracion/cls600Expediente.h"
#include "declaracion/cls600FincaUrbana.h"
#include "declaracion/cls600Transmitente.h"
#include "declaracion/clsValidacionInforme.h"
#include "declaracion/clsValidacionNota.h"
#include "declaracion/controlModelo600.h"
#include "plataforma/Cadenas.h"
#include "plataforma/Collection.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/Fechas.h"
#include "plataforma/Reloj.h"
#include "plataforma/Variant.h"

namespace {

namespace pf = plataforma;
using pf::Currency;
using pf::Variant;
using QZDatos::clsRegistro;
using QZDeclaracion::controlModelo600;
using Registro = std::shared_ptr<clsRegistro>;

// Column widths in characters, for the labels and for the amounts aligned to the right.
constexpr int32_t kEtiqueta = 28;
constexpr int32_t kImporte = 14;

// Always gives false, so a caller can report and leave in one step with `return Fallo(...)`.
bool Fallo(const std::string& texto) {
  std::cerr << "qzhost: " << texto << "\n";
  return false;
}

// Takes whole units and scales them to the integer that Currency holds: Cur(7) is seven units, not
// seven of its smallest fractions.
Currency Cur(int64_t enteros) { return Currency{enteros * Currency::kEscala}; }

// The text padded with blanks to that many characters, or cut to them.
std::string Columna(const std::string& texto, int32_t ancho) {
  const int32_t largo = pf::Len(texto);
  return largo >= ancho ? texto : texto + pf::Space(ancho - largo);
}
// The blanks go in front, so the decimals of amounts printed one below another line up. A text
// that already fills the width comes back unchanged, so a large amount is not shortened.
std::string ADerecha(const std::string& texto, int32_t ancho) {
  const int32_t largo = pf::Len(texto);
  return largo >= ancho ? texto : pf::Space(ancho - largo) + texto;
}

// A fixed-point value written the Spanish way with two decimals: "12.600,00".
std::string Numero(Currency c) {
  // The sign is set aside first, so negative values round by the same rule as positive ones,
  // halves away from zero.
  const bool negativo = c.valor < 0;
  // `valor` counts ten-thousandths, so 12,345 is held as 123450; adding 50 and dividing by 100
  // gives 1235 hundredths, printed as "12,35".
  const int64_t centimos = ((negativo ? -c.valor : c.valor) + 50) / 100;
  std::string enteros = std::to_string(centimos / 100);
  // Works from the right, so an inserted dot does not shift the places still to come. "12600" gets
  // one at 2 and becomes "12.600"; "180000" gets one at 3, and stopping at 0 avoids a leading dot.
  for (int i = static_cast<int>(enteros.size()) - 3; i > 0; i -= 3)
    enteros.insert(static_cast<size_t>(i), ".");
  // Adding 100 keeps the leading zero: 5 hundredths become "105" and then "05".
  const std::string decimales = std::to_string(100 + centimos % 100).substr(1);
  return (negativo ? "-" : "") + enteros + "," + decimales;
}

void Linea(const std::string& etiqueta, const std::string& valor) {
  std::cout << "  " << Columna(etiqueta + ":", kEtiqueta) << " " << valor << "\n";
}

std::string Texto(const clsRegistro& r, const char* campo) { return r.strValor(Variant(campo)); }

// The codes of the stored dossiers, office code and number together.
std::vector<std::string> Guardados(controlModelo600& control, QZDatos::clsServApp& servidor) {
  std::vector<std::string> codigos;
  // The selection record is passed just as it was created, with no criterion filled in here.
  auto seleccion = servidor.objGetDefRegistro("EXPSELECCION")->objCrearRegistro();
  auto lista = control.lrgListaExpedientes(seleccion);
  // A null list counts as no dossiers, which ListarGuardados prints as "ninguno".
  if (!lista) return codigos;
  for (const auto& r : *lista) codigos.push_back(Texto(*r, "CODIGONOTARIA") + Texto(*r, "CODIGO"));
  return codigos;
}

void ListarGuardados(const std::vector<std::string>& codigos) {
  std::string texto;
  for (const auto& c : codigos) texto += (texto.empty() ? "" : ", ") + c;
  Linea("Expedientes guardados", codigos.empty() ? "ninguno" : texto);
}

// `parte` is the share in whole per cent: 50 is later printed as "50,00 %".
Registro NuevoTransmitente(controlModelo600& control, const char* nif, const char* nombre,
                           int64_t parte) {
  auto t = control.regNewTransmitente();
  t->strValor(Variant("NIF"), nif);
  t->strValor(Variant("NOMBRE"), nombre);
  t->curValor(Variant("PARTICIPACION"), Cur(parte));
  return t;
}

Registro NuevaUrbana(controlModelo600& control) {
  auto u = control.regNewUrbana();
  u->strValor(Variant("SIGLAS"), "CL");
  // The rule receives the record and the field's name, not the value, so the value has to be
  // stored before the call.
  control.ctrUrbana()->booCalcular(u, "SIGLAS");
  u->strValor(Variant("NOMBREVIA"), "Gran Vía");
  u->strValor(Variant("NUMEROVIA"), "12");
  u->strValor(Variant("PISO"), "3º izda.");
  u->strValor(Variant("MUNICIPIO"), "Bilbao");
  // A fixed number that its check rejects, so that the report has a note.
  u->strValor(Variant("NUMFIJO"), "12345");
  // Amounts of money go through impValor, while shares and rates use curValor; the printing
  // functions read them back the same way.
  u->impValor(Variant("VALOR"), Cur(180000));
  return u;
}

// The declaration of a house sale: the data a user types, each field
// recalculated as the form does after it changed, then the liquidation.
Registro NuevaDeclaracion(controlModelo600& control, const Registro& expediente,
                          const std::string& moneda) {
  // The dossier has to exist already, because the new declaration is created from it.
  auto d = control.regNewDeclaracion(expediente);
  auto& reglas = *control.ctrDeclaracion();
  d->strValor(Variant("MODALIDAD"), "1");
  d->strValor(Variant("CODOPER"), "T01");
  reglas.booCalcular(d, "CODOPER");
  d->strValor(Variant("CLASE"), "N");
  reglas.booCalcular(d, "CLASE");
  d->datValor(Variant("FECHADEVENGO"), pf::Date());
  d->strValor(Variant("NIF"), "11111111H");
  d->strValor(Variant("NOMBRE"), "Ane Etxeberria Goikoetxea");
  d->strValor(Variant("MUNICIPIO"), "Bilbao");
  d->strValor(Variant("MONEDA"), moneda);
  d->impValor(Variant("PRECIO"), Cur(180000));
  d->impValor(Variant("BASEIMPONIBLE"), Cur(180000));
  reglas.booCalcular(d, "BASEIMPONIBLE");
  d->curValor(Variant("TIPO"), Cur(7));
  reglas.booCalcular(d, "TIPO");
  d->curValor(Variant("PORBONIF"), Cur(10));
  // Runs once the base, the rate and the rebate percentage are all in the record. PORBONIF has no
  // booCalcular call of its own, so setting it after this line would leave it out of the
  // liquidation.
  reglas.Liquidar(d);
  // The two transferors added here hold 50 each, which makes up the full 100 per cent.
  auto transmitentes = d->objSubLista(Variant("TRANSMITENTES"));
  transmitentes->intAddRegistro(0,
                                NuevoTransmitente(control, "12345678Z", "Jon Agirre Zubiri", 50));
  // A control letter that does not match, for the report.
  transmitentes->intAddRegistro(0,
                                NuevoTransmitente(control, "87654321A", "Miren Agirre Zubiri", 50));
  d->objSubLista(Variant("URBANAS"))->intAddRegistro(0, NuevaUrbana(control));
  return d;
}

Registro NuevoExpediente(controlModelo600& control, const std::string& codigo,
                         const std::string& moneda) {
  auto e = control.regNewExpediente();
  // Splits the code again: the first three characters are the office and the rest, from the fourth
  // on, the number. "123000017" gives "123" and "000017", so the office code must be three
  // characters long.
  e->strValor(Variant("CODIGONOTARIA"), pf::Left(codigo, 3));
  e->strValor(Variant("CODIGO"), pf::Mid(codigo, 4));
  e->datValor(Variant("FECHA"), pf::Date());
  e->lngValor(Variant("PROTOCOLO"), 1234);
  e->strValor(Variant("DESCRIPCION"), "Compraventa de vivienda en Bilbao");
  e->objSubLista(Variant("DECLARACIONES"))->intAddRegistro(0, NuevaDeclaracion(control, e, moneda));
  return e;
}

// The notes written since the report held `antes` name the record's
// position in its list, which the rules leave at 0.
void Numerar(QZDeclaracion::clsValidacionInforme& informe, int16_t antes, int16_t posicion) {
  // Items count from 1, so the first new note is at `antes` + 1. With 3 notes before and 5 now,
  // notes 4 and 5 get the position; if none was added the loop does not run.
  for (int16_t i = antes + 1; i <= informe.intCount(); ++i)
    informe.Item(Variant(int32_t{i}))->intRegistro(posicion);
}

// Every record of the dossier through its rules, in the order of the tree.
std::shared_ptr<QZDeclaracion::clsValidacionInforme> Validar(controlModelo600& control,
                                                             const Registro& e) {
  auto informe = std::make_shared<QZDeclaracion::clsValidacionInforme>();
  // The notes on the dossier itself are not numbered: they keep 0, and MostrarInforme then prints
  // the entity without a number.
  control.ctrExpediente()->booValidar(e, informe);
  int16_t numDec = 0;
  for (const auto& d : *e->objSubLista(Variant("DECLARACIONES"))) {
    // The count must be taken right before each booValidar, or Numerar would also renumber the
    // notes of the record before.
    int16_t antes = informe->intCount();
    control.ctrDeclaracion()->booValidar(d, informe);
    Numerar(*informe, antes, ++numDec);
    // Positions start again in each declaration and for each list, so a note on a transferor does
    // not tell which declaration it belongs to.
    int16_t posicion = 0;
    for (const auto& t : *d->objSubLista(Variant("TRANSMITENTES"))) {
      antes = informe->intCount();
      control.ctrTransmitente()->booValidar(t, informe);
      Numerar(*informe, antes, ++posicion);
    }
    posicion = 0;
    for (const auto& u : *d->objSubLista(Variant("URBANAS"))) {
      antes = informe->intCount();
      control.ctrUrbana()->booValidar(u, informe);
      Numerar(*informe, antes, ++posicion);
    }
  }
  return informe;
}

void MostrarExpediente(const clsRegistro& e) {
  std::cout << "\nExpediente " << Texto(e, "CODIGONOTARIA") << Texto(e, "CODIGO") << "\n";
  Linea("Notaría", Texto(e, "CODIGONOTARIA"));
  Linea("Número", Texto(e, "CODIGO"));
  Linea("Fecha", pf::FormatFecha(e.datValor(Variant("FECHA")), "dd/mm/yyyy"));
  Linea("Ejercicio", std::to_string(e.lngValor(Variant("EJERCICIO"))));
  Linea("Protocolo", std::to_string(e.lngValor(Variant("PROTOCOLO"))));
  Linea("Descripción", Texto(e, "DESCRIPCION"));
}

void MostrarDeclaracion(const clsRegistro& d) {
  std::cout << "\nDeclaración " << d.lngValor(Variant("NUMERO")) << "\n";
  Linea("Operación", Texto(d, "CODOPER") + " " + Texto(d, "DESOPER"));
  Linea("Devengo", pf::FormatFecha(d.datValor(Variant("FECHADEVENGO")), "dd/mm/yyyy"));
  Linea("Sujeto pasivo", Texto(d, "NIF") + " " + Texto(d, "NOMBRE"));
  for (const auto& t : *d.objSubLista(Variant("TRANSMITENTES"))) {
    Linea("Transmitente " + std::to_string(t->lngValor(Variant("NUMERO"))),
          Texto(*t, "NIF") + " " + Texto(*t, "NOMBRE") + " (" +
              Numero(t->curValor(Variant("PARTICIPACION"))) + " %)");
  }
  for (const auto& u : *d.objSubLista(Variant("URBANAS"))) {
    Linea("Finca urbana " + std::to_string(u->lngValor(Variant("NUMERO"))),
          Texto(*u, "SIGLAS") + " " + Texto(*u, "NOMBREVIA") + " " + Texto(*u, "NUMEROVIA") + ", " +
              Texto(*u, "PISO") + ", " + Texto(*u, "MUNICIPIO"));
  }
}

void MostrarLiquidacion(const clsRegistro& d) {
  // The blank is part of the text, so that it can follow the amount directly.
  const std::string moneda = " " + Texto(d, "MONEDA");
  // The amount is padded on the left to 14 characters: "12.600,00" has 9 and gets 5 blanks in
  // front, which keeps the currency in one column.
  auto importe = [&](const std::string& etiqueta, const char* campo) {
    std::cout << "  " << Columna(etiqueta, kEtiqueta)
              << ADerecha(Numero(d.impValor(Variant(campo))), kImporte) << moneda << "\n";
  };
  auto porcentaje = [&](const char* campo) {
    return " (" + Numero(d.curValor(Variant(campo))) + " %)";
  };
  std::cout << "\nLiquidación\n";
  importe("Precio", "PRECIO");
  importe("Base imponible", "BASEIMPONIBLE");
  importe("Reducción" + porcentaje("PORREDUC"), "IMPREDUC");
  importe("Base liquidable", "BASELIQ");
  importe("Cuota" + porcentaje("TIPO"), "CUOTA");
  importe("Bonificación" + porcentaje("PORBONIF"), "IMPBONIF");
  importe("A ingresar", "IMPINGRESAR");
  importe("Intereses de demora", "INTDEMORA");
  importe("Otros importes", "RESTO");
  importe("Total a ingresar", "TOTINGRESAR");
}

void MostrarInforme(QZDatos::clsServApp& servidor,
                    const QZDeclaracion::clsValidacionInforme& informe) {
  // The singular is for exactly one note; an empty report prints "0 notas".
  std::cout << "\nValidación: " << informe.intCount()
            << (informe.intCount() == 1 ? " nota" : " notas") << "\n";
  for (const auto& nota : informe.NewEnum()) {
    const std::string registro =
        nota->strEntidad() +
        (nota->intRegistro() > 0 ? " " + std::to_string(nota->intRegistro()) : "");
    std::cout << "  " << Columna(registro, 16) << Columna(nota->strCampo(), 10)
              << servidor.strMensaje(nota->strBloque(), nota->strCodigo()) << "\n";
  }
}

// Creates, calculates, validates, saves and reloads the dossier of the code;
// the reloaded dossier is what is shown.
bool CrearYMostrar(controlModelo600& control, QZDatos::clsServApp& servidor,
                   const std::string& codigo) {
  auto expediente = NuevoExpediente(control, codigo, servidor.strMoneda());
  // The notes inform but do not block: the dossier is saved whatever the report holds, which the
  // example needs, since it contains data meant to be rejected.
  const auto informe = Validar(control, expediente);
  if (!control.booGuardarExpediente(expediente, true))
    return Fallo("no se ha guardado el expediente " + codigo);
  // Reading the dossier again by its code shows what was really stored, not what is still in
  // memory.
  auto leido = control.regExpediente(codigo, true);
  if (!leido) return Fallo("el expediente " + codigo + " no se ha vuelto a cargar");
  MostrarExpediente(*leido);
  for (const auto& d : *leido->objSubLista(Variant("DECLARACIONES"))) {
    MostrarDeclaracion(*d);
    MostrarLiquidacion(*d);
  }
  // This report comes from the dossier as it was built, before saving; the reloaded one is not
  // validated again.
  MostrarInforme(servidor, *informe);
  return true;
}

// The stored dossiers, a new number and the office's dossier of that number
// (its code is the office code followed by the number's last six digits),
// and the list again.
bool Recorrer(controlModelo600& control, QZDatos::clsServApp& servidor,
              const std::string& notaria) {
  std::cout << "\nModelo 600\n";
  // Listed before anything is created, so that the second list shows the difference.
  ListarGuardados(Guardados(control, servidor));
  const std::string numero = control.strNuevoCodExp("");
  // An empty text means that no number was given, and the run stops before any dossier is built.
  if (numero.empty()) return Fallo("no se ha podido sacar un número de expediente nuevo");
  Linea("Número de expediente nuevo", numero);
  // With office "123" and a number ending in "000017" the code is "123000017", which
  // NuevoExpediente splits after the third character. On failure the second list is not printed.
  if (!CrearYMostrar(control, servidor, notaria + pf::Right(numero, 6))) return false;
  std::cout << "\n";
  ListarGuardados(Guardados(control, servidor));
  return true;
}

}  // namespace

// Gives null when the connection does not open and prints nothing, so the caller must check the
// result and report it. The name, the source and the working folder are set before opening.
std::shared_ptr<QZDatos::clsConexionBD> AbrirEnvios(const std::string& carpeta) {
  auto envios = std::make_shared<QZDatos::clsConexionBD>();
  envios->strNombre("QZENV");
  envios->strOrigenDatos(carpeta + "/envios.mdb");
  envios->strPathDeTrabajo(carpeta);
  if (!envios->booAbrir().Boolean()) return nullptr;
  return envios;
}

// Expects a server that is not null, since it is dereferenced, and a three-character office code.
// The result is true only if the run reached its end.
bool RecorrerExpediente(const std::shared_ptr<QZDatos::clsServApp>& servidor,
                        const std::shared_ptr<QZDatos::clsConexionBD>& trabajo,
                        const std::shared_ptr<QZDatos::clsConexionBD>& envios,
                        const std::string& notaria) {
  auto contexto = std::make_shared<pf::Collection>();
  // The library finds the server and the connections by these keys, so the working database must
  // stay under "RWBD" and the one for sendings under "REBD".
  contexto->Add(Variant(servidor), Variant("SAPP"));
  contexto->Add(Variant(trabajo), Variant("RWBD"));
  contexto->Add(Variant(envios), Variant("REBD"));
  bool hecho = false;
  try {
    // Declared inside the block, so it is gone before the collection is released below.
    controlModelo600 control;
    control.colContextApp(contexto);
    hecho = Recorrer(control, *servidor, notaria);
  } catch (const pf::ErrorVB& e) {
    // An ErrorVB from any step becomes a message and a false result, and control still reaches the
    // release below.
    hecho = Fallo("[" + std::to_string(e.Number()) + "]:" + e.Description());
  }
  // The library keeps the collection, and through it the connections, until
  // another one is set.
  QZDeclaracion::controlModelo600().colContextApp(nullptr);
  return hecho;
}
