// Saves a picture of every window of the library in Spanish and in Basque,
// with texts of the length the host gives, so that the layout can be looked
// at; each test checks that the picture was written and that every caption,
// label and list row fits inside its control.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "dialogos/FormAcercade.h"
#include "dialogos/FormAtencion.h"
#include "dialogos/FormAvisoEuro.h"
#include "dialogos/FormIdentificativos.h"
#include "dialogos/FormInformativo.h"
#include "dialogos/FormJustificantes.h"
#include "dialogos/FormOpciones.h"
#include "dialogos/FormPresentacion.h"
#include "dialogos/FormProgreso.h"
#include "dialogos/FormTributacion.h"
#include "dialogos/clsFormAcercade.h"
#include "dialogos/clsFormAtencion.h"
#include "dialogos/clsFormCarga.h"
#include "dialogos/clsFormPresentacion.h"
#include "dialogos/clsFormProgreso.h"
#include "dialogos/tests/Ayudas.h"
#include "plataforma/formas/TextosCortados.h"
#include "plataforma/impresora/GrabadorImpresora.h"

namespace QZDialogos {
namespace {

using Textos = std::vector<std::string>;

// Builds the collection a host would supply. The key comes from the position, counted from 1:
// textos[0] is stored as "K_1" and textos[14] as "K_15". The order of each list below therefore
// decides where a text appears, and one inserted in the middle shifts the key of every text after
// it.
std::shared_ptr<plataforma::Collection> Coleccion(const Textos& textos) {
  auto col = std::make_shared<plataforma::Collection>();
  for (size_t i = 0; i < textos.size(); ++i) {
    col->Add(plataforma::Variant(textos[i]), plataforma::Variant("K_" + std::to_string(i + 1)));
  }
  return col;
}

// Common end of every test here: saves the picture, checks it and unloads the window. The checks
// are EXPECT, so a picture that is too small or a text that is cut gets reported and the steps
// after it still run. The form must already have its texts, and it cannot be used for a second
// picture without being loaded again.
void Guardar(plataforma::formas::Form& form, const std::string& nombre) {
  const std::string ruta = pruebas::RutaImagen(nombre);
  // Removes the picture of an earlier run, so that the size check below cannot pass on an old
  // file. It does nothing when there is none.
  std::filesystem::remove(ruta);
  EXPECT_TRUE(form.GuardarImagen(ruta));
  // A file of 1000 bytes or less counts as a failed picture; the path is printed so that the
  // window and language are known.
  EXPECT_GT(std::filesystem::file_size(ruta), 1000u) << ruta;
  // Comparing with an empty list, instead of asking whether the result is empty, makes a failure
  // print the list of cut texts itself.
  EXPECT_EQ(std::vector<plataforma::formas::TextoCortado>{},
            plataforma::formas::TextosCortados(form))
      << ruta;
  // Comes last because the picture and the fit check both read the window. The object still
  // belongs to the caller.
  form.Unload();
}

// Makes the window of kind T with the host's texts and saves its picture.
template <class T>
void Guardar(const Textos& textos, const std::string& nombre) {
  // The local pointer keeps the window alive until its picture is saved and checked.
  auto f = std::make_shared<T>();
  f->ColMensajes(Coleccion(textos));
  // This is the overload that takes a Form, not a recursive call: T appears in no parameter of the
  // template, so it cannot be deduced from these arguments.
  Guardar(*f, nombre);
}

// Fifteen texts, K_1 to K_15. The neighbouring literals without a comma between them join into one
// text, K_12; a comma there would make a sixteenth and push "Localidad" from K_14 to K_15.
const Textos kOpcionesCas = {"Opciones de impresión",
                             "Idioma",
                             "Castellano",
                             "Euskera",
                             "Imprimir  declaración",
                             "Generar fichero para enviar por Internet",
                             "Cancelar",
                             "Presentación Fuera de Plazo",
                             "Intervalo de páginas",
                             "Páginas:",
                             "Todas",
                             "Escriba números de página e intervalos separados por comas. "
                             "Ejemplo: 1,3,5-7,9",
                             "( hasta la pág. 15 )",
                             "Localidad",
                             "Fecha"};
// Same fifteen positions as the Spanish list. A text added to one list has to be added at the same
// place in the other.
const Textos kOpcionesEus = {"Inprimatzeko aukerak",
                             "Hizkuntza",
                             "Gaztelania",
                             "Euskara",
                             "Aitorpena inprimatu",
                             "Interneten bidez bidaltzeko fitxategia sortu",
                             "Utzi",
                             "Epez kanpoko aurkezpena",
                             "Orrialde tartea",
                             "Orrialdeak:",
                             "Guztiak",
                             "Idatzi orrialde zenbakiak eta tarteak komaz bereizita. "
                             "Adibidez: 1,3,5-7,9",
                             "( 15. orrialdera arte )",
                             "Udalerria",
                             "Data"};

// Takes three pictures: one in each language with the optional settings given, and one in Spanish
// with those settings left at their defaults.
TEST(Imagenes, FormOpciones) {
  // This object and the fixed clock are declared before any window, so they outlive all the
  // windows of the test.
  plataforma::GrabadorImpresora impresoras;
  // Holds today at 7 March 2024, so that a date in the window does not change from one run to the
  // next. The guard resets the clock when the test ends.
  pruebas::RelojFijo hoy(2024, 3, 7);
  for (const bool eus : {false, true}) {
    auto f = std::make_shared<FormOpciones>();
    f->ColMensajes(Coleccion(eus ? kOpcionesEus : kOpcionesCas));
    // The default language follows the same flag as the texts, so the window's own choice agrees
    // with the captions around it.
    f->strIdiomaPorDefecto(eus ? "EUS" : "CAS");
    f->booInternet(true);
    f->booPresEnPlazo(true);
    f->booIntervaloPaginas(true);
    f->strLocalidad("Donostia");
    Guardar(*f, eus ? "FormOpciones_EUS" : "FormOpciones_CAS");
  }
  // A new window, since the earlier ones were unloaded by Guardar. Here the flags, the locality
  // and the default language are not set, which shows the window as it stands with the host's
  // texts alone.
  auto f = std::make_shared<FormOpciones>();
  f->ColMensajes(Coleccion(kOpcionesCas));
  Guardar(*f, "FormOpciones_SinIntervalo");
}

TEST(Imagenes, FormAvisoEuro) {
  // Five texts: title, two paragraphs and two buttons. The long case further down keeps the same
  // five positions and lengthens only K_2 and K_3, so it tries the room for the paragraphs and
  // nothing else.
  Guardar<FormAvisoEuro>({"Aviso",
                          "Todos los importes de la declaración deben consignarse exclusivamente "
                          "en euros.",
                          "Si ha introducido algún importe en pesetas, corríjalo antes de "
                          "imprimir. ¿Desea continuar?",
                          "&Continuar", "&Cancelar"},
                         "FormAvisoEuro_CAS");
  Guardar<FormAvisoEuro>(
      {"Oharra", "Aitorpeneko zenbateko guztiak eurotan bakarrik adierazi behar dira.",
       "Zenbatekoren bat pezetatan sartu baduzu, zuzendu inprimatu aurretik. "
       "Jarraitu nahi duzu?",
       "&Jarraitu", "&Utzi"},
      "FormAvisoEuro_EUS");
  // A host text of four lines shows every line.
  Guardar<FormAvisoEuro>({"Aviso",
                          "Todos los importes de la declaración, incluidos los de las reducciones, "
                          "bonificaciones y recargos, deben consignarse exclusivamente en euros.",
                          "Si ha introducido algún importe en pesetas, corríjalo en la pantalla "
                          "correspondiente antes de imprimir la declaración. ¿Desea continuar?",
                          "&Continuar", "&Cancelar"},
                         "FormAvisoEuro_Largo");
}

TEST(Imagenes, FormJustificantes) {
  // Twenty texts: the title, the reminder, seventeen rows in K_3 to K_19 and the button in K_20.
  // All the rows are filled, so the picture shows the longest list this test can give. Dropping a
  // row would move the button's caption to K_19.
  Guardar<FormJustificantes>(
      {"Justificantes",
       "RECUERDE que debe FIRMAR la declaración y aportar los justificantes correspondientes a "
       "los siguientes apartados:",
       "- Escritura pública",
       "- Documento privado",
       "- Reducciones",
       "- Exenciones",
       "- Bonificaciones",
       "- Valor declarado",
       "- Cargas",
       "- Representación",
       "- Otros documentos",
       "- Vivienda habitual",
       "- Familia numerosa",
       "- Minusvalía",
       "- Explotación agraria",
       "- Empresa familiar",
       "- Entidad sin fines lucrativos",
       "- Protección oficial",
       "- Cooperativas",
       "&Aceptar"},
      "FormJustificantes_CAS");
  // Keeps the twenty positions of the Spanish call, so each row has its translation under the same
  // key.
  Guardar<FormJustificantes>(
      {"Egiaztagiriak",
       "GOGORATU aitorpena SINATU eta ondoko ataletako egiaztagiriak aurkeztu behar dituzula:",
       "- Eskritura publikoa",
       "- Agiri pribatua",
       "- Murrizketak",
       "- Salbuespenak",
       "- Hobariak",
       "- Aitortutako balioa",
       "- Kargak",
       "- Ordezkaritza",
       "- Beste agiri batzuk",
       "- Ohiko etxebizitza",
       "- Familia ugaria",
       "- Urritasuna",
       "- Nekazaritza ustiategia",
       "- Familia enpresa",
       "- Irabazi asmorik gabeko erakundea",
       "- Babes ofiziala",
       "- Kooperatibak",
       "&Onartu"},
      "FormJustificantes_EUS");
}

TEST(Imagenes, FormIdentificativos) {
  // Twelve texts. The last, K_12, comes after the two buttons and is the declarant's name: data of
  // the host and not a caption, which is why it is the same in both languages.
  Guardar<FormIdentificativos>(
      {"Datos identificativos",
       "Marque los cambios que se hayan producido respecto a la declaración del año anterior, "
       "según figuran en la hoja de datos identificativos enviada por la Hacienda Foral.",
       "Declarante :", "Cambio de domicilio", "Cambio de la cuenta de domiciliación",
       "Cambio del NIF o nombre del declarante", "Cambio del NIF o nombre del cónyuge",
       "No hay ningún cambio",
       "Le rogamos que conteste adecuadamente a estas cuestiones, ya que ello redundará en su "
       "propio beneficio.",
       "Aceptar", "Cancelar", "GARCÍA ETXEBERRIA, MIREN"},
      "FormIdentificativos_CAS");
  Guardar<FormIdentificativos>(
      {"Identifikazio datuak",
       "Markatu aurreko urteko aitorpenarekiko izandako aldaketak, Foru Ogasunak bidalitako "
       "identifikazio datuen orrian agertzen diren bezala.",
       "Aitortzailea :", "Helbide aldaketa", "Helbideratze kontuaren aldaketa",
       "Aitortzailearen IFZ edo izenaren aldaketa", "Ezkontidearen IFZ edo izenaren aldaketa",
       "Ez dago inolako aldaketarik",
       "Mesedez, erantzun arretaz galdera hauei, zure onerako izango baita.", "Onartu", "Utzi",
       "GARCÍA ETXEBERRIA, MIREN"},
      "FormIdentificativos_EUS");
}

TEST(Imagenes, FormTributacion) {
  // Five texts: the title, the two choices and the two buttons, in the same order in both calls.
  Guardar<FormTributacion>(
      {"Tributación", "Tributación individual", "Tributación conjunta", "Aceptar", "Cancelar"},
      "FormTributacion_CAS");
  Guardar<FormTributacion>(
      {"Zergapetzea", "Banakako zergapetzea", "Baterako zergapetzea", "Onartu", "Utzi"},
      "FormTributacion_EUS");
}

TEST(Imagenes, FormInformativo) {
  // Six texts. Each doubled backslash in the source is a single one on screen, as in
  // "Declaración\NUEVA". Texts K_2 and K_3 are sentences long enough to need checking against the
  // width of their labels.
  Guardar<FormInformativo>(
      {"Información",
       "Para crear una nueva declaración, elija en el menú la opción Declaración\\NUEVA.",
       "Para ver o modificar una declaración introducida anteriormente, elija la opción "
       "Declaración\\ABRIR.",
       "Todos los importes se consignarán exclusivamente en euros.",
       "No volver a mostrar esta ventana", "&Aceptar"},
      "FormInformativo_CAS");
  Guardar<FormInformativo>(
      {"Informazioa", "Aitorpen berria sortzeko, aukeratu menuan Aitorpena\\BERRIA aukera.",
       "Lehenago sartutako aitorpena ikusi edo aldatzeko, aukeratu Aitorpena\\IREKI aukera.",
       "Zenbateko guztiak eurotan bakarrik adieraziko dira.", "Ez erakutsi leiho hau berriro",
       "&Onartu"},
      "FormInformativo_EUS");
}

// One picture is enough, because this window receives its Basque and its Spanish texts together.
// They go in through the setters of the wrapper and not through a collection, so there are no keys
// to keep in order.
TEST(Imagenes, FormPresentacion) {
  clsFormPresentacion p;
  p.strTituloEus("Ondare Eskualdaketen gaineko Zerga");
  p.strMsgEus1(
      "Programa honek 600 ereduko autolikidazioa prestatzen, kalkulatzen eta "
      "aurkezten laguntzen dizu.");
  p.strMsgEus2("Aitorpenak euskaraz edo gaztelaniaz inprima daitezke.");
  p.strTituloCas("Impuesto sobre Transmisiones Patrimoniales");
  p.strMsgCas1(
      "Este programa le ayuda a preparar, calcular y presentar la autoliquidación del "
      "modelo 600.");
  p.strMsgCas2("Las declaraciones pueden imprimirse en castellano o en euskera.");
  // The wrapper has to stay alive during this call, as Ventana only lends a reference to the
  // window it holds.
  Guardar(p.Ventana(), "FormPresentacion");
}

TEST(Imagenes, FormAcercadeYCarga) {
  for (const bool eus : {false, true}) {
    // A new object for each language, because Guardar unloads the window. Both titles are given
    // each time and only strIdioma differs, so the picture shows which title the window picks.
    clsFormAcercade a;
    a.strIdioma(eus ? "EUS" : "CAS");
    a.strCASTitulo("Transmisiones Patrimoniales y Actos Jurídicos Documentados");
    a.strEUSTitulo("Ondare Eskualdaketak eta Egintza Juridiko Dokumentatuak");
    a.strPieIzqdo("Versión 2.4");
    a.strPieDcho("Modelo 600");
    // Set on the window itself and not through the wrapper, so it must come before Guardar, which
    // unloads that window.
    a.Ventana().booBtnAceptar(true);
    Guardar(a.Ventana(), eus ? "FormAcercade_EUS" : "FormAcercade_CAS");
  }
  // This one gets both titles and no language, so a single picture covers it.
  clsFormCarga c;
  c.strCASTitulo("Transmisiones Patrimoniales y Actos Jurídicos Documentados");
  c.strEUSTitulo("Ondare Eskualdaketak eta Egintza Juridiko Dokumentatuak");
  c.strPieIzqdo("Cargando...");
  c.strPieDcho("Kargatzen...");
  Guardar(c.Ventana(), "FormCarga");
}

TEST(Imagenes, FormProgreso) {
  for (const bool eus : {false, true}) {
    clsFormProgreso p;
    p.strTitulo(eus ? "Babeskopia" : "Copia de seguridad");
    p.strMensaje(eus ? "Fitxategiak konprimatzen: datuak.mdb" : "Comprimiendo ficheros: datos.mdb");
    // A position inside the range of 0 to 100 that Refrescar accepts, and short of the end, so
    // that the picture shows a bar only partly filled.
    p.intProgreso(40);
    Guardar(p.Ventana(), eus ? "FormProgreso_EUS" : "FormProgreso_CAS");
  }
}

// The window with the most separate texts. Each setter takes its text from the same flag as
// strIdioma, so a picture does not mix languages, apart from the addresses and the "Web:" label,
// which are the same in both.
TEST(Imagenes, FormAtencion) {
  for (const bool eus : {false, true}) {
    clsFormAtencion a;
    a.strIdioma(eus ? "EUS" : "CAS");
    a.strCaptionForm(eus ? "Erabiltzailearen arreta" : "Atención al usuario");
    a.strConsulta(eus ? "Zalantzarik baduzu, jo ezazu ondoko zerbitzuetara. Zergari buruzko "
                        "galderak eta programaren funtzionamenduari buruzkoak bereizita "
                        "erantzuten dira."
                      : "Si tiene alguna duda, diríjase a los servicios siguientes. Las "
                        "consultas sobre el impuesto y sobre el funcionamiento del programa se "
                        "atienden por separado.");
    a.strVigencia(eus ? "2024ko urtarrilaren 1etik aurrera"
                      : "Vigente desde el 1 de enero de 2024");
    a.strImpuesto(eus ? "Zergari buruzko galderak" : "Consultas sobre el impuesto");
    // The "\r\n" makes two lines, so the fit check covers the height of this label as well as its
    // width.
    a.strIMPHorario(eus ? "Astelehenetik ostiralera, 8:30etik 14:00etara\r\nUztailean eta "
                          "abuztuan, 8:00etatik 13:30era"
                        : "De lunes a viernes, de 8:30 a 14:00\r\nJulio y agosto, de 8:00 a "
                          "13:30");
    a.strIMPTelefono(eus ? "Telefonoa: 945 000 000" : "Teléfono: 945 000 000");
    // The index picks the part of the line: 0 is the label, 1 the address and 2 a note on the
    // reply time.
    a.strIMPEmail(0, eus ? "Posta:" : "Correo:");
    a.strIMPEmail(1, "zergak@example.org");
    a.strIMPEmail(2, eus ? "(48 ordutan)" : "(respuesta en 48 horas)");
    a.strFuncionamiento(eus ? "Programaren funtzionamendua" : "Funcionamiento del programa");
    a.strFUNHorario(eus ? "Astelehenetik ostiralera, 9:00etatik 18:00etara"
                        : "De lunes a viernes, de 9:00 a 18:00");
    a.strFUNTelefono(eus ? "Telefonoa: 945 111 111" : "Teléfono: 945 111 111");
    // Only label and address are given here, with no note, so the picture also shows a mail line
    // of two parts beside the one of three above.
    a.strFUNEmail(0, eus ? "Posta:" : "Correo:");
    a.strFUNEmail(1, "laguntza@example.org");
    a.strWeb(0, "Web:");
    a.strWeb(1, "www.example.org");
    a.strCosto(eus ? "Deiaren kostua tarifa arruntaren araberakoa da."
                   : "El coste de la llamada es el de la tarifa ordinaria.");
    Guardar(a.Ventana(), eus ? "FormAtencion_EUS" : "FormAtencion_CAS");
  }
}

}  // namespace
}  // namespace QZDialogos
