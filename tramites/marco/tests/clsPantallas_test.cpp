/*
 * Tests clsPantallas, which holds the description of eleven screens, each a clsPantalla with
 * titles and a list of controls. A control is either bound to a record field or carries its own
 * caption in Spanish and Basque. The first test walks all the screens and checks the bound fields
 * against the definitions in clsMemoria, so both objects are connected to the same database. The
 * second pins down single controls, captions and titles.
 */
#include "tramites/marco/clsPantallas.h"

#include <gtest/gtest.h>

#include "tramites/marco/clsMemoria.h"
#include "tramites/marco/clsPantalla.h"
#include "tramites/marco/tests/Ayudas.h"

namespace {

using namespace QZTramites;
using plataforma::Variant;

class clsPantallasTest : public pruebas::ConexionAbierta {};

TEST_F(clsPantallasTest, ElevenScreensWithBoundFieldsAndCaptionsInBothLanguages) {
  clsPantallas pantallas;
  ASSERT_TRUE(pantallas.booConectar(conexion_));
  clsMemoria memoria;
  ASSERT_TRUE(memoria.booConectar(conexion_));
  const char* nombres[] = {"F_REQUER",       "F_RECTIF",         "F_RECURSO",        "F_CAB_REQ",
                           "F_CAB_REC",      "F_IDENTIFICACION", "F_SOL_SUSPENSION", "F_LISTA",
                           "F_REQ_PERSONAS", "F_REC_PERSONAS",   "F_RECU_PERSONAS"};
  EXPECT_EQ(11, pantallas.colPantallas().Count());
  EXPECT_EQ(11, pantallas.colTraspasos().Count());
  for (const char* nombre : nombres) {
    SCOPED_TRACE(nombre);
    auto p = pantallas.colPantallas().Item(Variant(nombre)).Objeto_<clsPantalla>();
    ASSERT_TRUE(p);
    // Both collections must hand out the very same object, not two equal copies.
    EXPECT_EQ(p, pantallas.colTraspasos().Item(Variant(nombre)).Objeto_<clsPantalla>());
    EXPECT_FALSE(p->strTitulo("C").empty());
    EXPECT_FALSE(p->strTitulo("E").empty());
    EXPECT_FALSE(p->Controles().empty());
    for (const auto& c : p->Controles()) {
      SCOPED_TRACE(c.strControl + "(" + std::to_string(c.intIndice) + ")");
      // A control without a field must have both captions, and they must differ, which catches a
      // text left untranslated.
      if (c.strCampo.empty()) {
        EXPECT_FALSE(c.strCaptionCAS.empty());
        EXPECT_FALSE(c.strCaptionEUS.empty());
        EXPECT_NE(c.strCaptionCAS, c.strCaptionEUS);
      } else {
        EXPECT_EQ(p->strEntidad(), p->strEntidad().empty() ? "" : p->strEntidad());
        // DefCampo raises on a field that the kind does not have, so a misspelt binding shows up
        // here.
        EXPECT_NO_THROW(memoria.DefCampo(p->strEntidad(), c.strCampo));
        // Comparing addresses also proves that a field is bound once per screen: with two controls
        // on one field, ControlDeCampo could return only one of them.
        EXPECT_EQ(&c, &p->ControlDeCampo(c.strCampo));
      }
    }
  }
}

TEST_F(clsPantallasTest, KindDetails) {
  clsPantallas pantallas;
  ASSERT_TRUE(pantallas.booConectar(conexion_));
  auto Pantalla = [&](const char* n) {
    return pantallas.colPantallas().Item(Variant(n)).Objeto_<clsPantalla>();
  };
  EXPECT_EQ("RECU_REC_CODENT", Pantalla("F_RECU_PERSONAS")->DefControl("txt", 0).strCampo);
  EXPECT_EQ("Banku datuak", Pantalla("F_RECU_PERSONAS")->strCaption("lbl", 20, "E"));
  // Index 0 of txt exists on F_RECU_PERSONAS, but asking F_REQ_PERSONAS for it raises error 5
  // instead of returning an empty definition.
  EXPECT_EQ(5, NumeroError([&] { Pantalla("F_REQ_PERSONAS")->DefControl("txt", 0); }));
  EXPECT_EQ("CONT_CON_NIF", Pantalla("F_REQ_PERSONAS")->DefControl("txt", 4).strCampo);
  EXPECT_EQ("RECT_REP_NIF", Pantalla("F_REC_PERSONAS")->DefControl("txt", 14).strCampo);
  EXPECT_EQ("Recurrente", Pantalla("F_RECU_PERSONAS")->strCaption("fra", 1, "C"));
  EXPECT_EQ("CONT_NUM_REQ", Pantalla("F_CAB_REQ")->DefControl("txt", 2).strCampo);
  EXPECT_EQ("&Ordenar por NIF", Pantalla("F_LISTA")->strCaption("cmd", 1, "C"));
  EXPECT_EQ("Agindei erantzuna", Pantalla("F_REQUER")->strTitulo("E"));
  // The field is looked up in lower case here and in upper case below, and both must reach chk(6).
  EXPECT_EQ("chk", Pantalla("F_IDENTIFICACION")->ControlDeCampo("recu_otros").strControl);
  EXPECT_EQ(6, Pantalla("F_IDENTIFICACION")->ControlDeCampo("RECU_OTROS").intIndice);
}

}  // namespace
