#include "plataforma/formas/Form.h"

#include <gtest/gtest.h>

#include "plataforma/formas/CommandButton.h"
#include "plataforma/formas/Matriz.h"

namespace plataforma::formas {
namespace {

class FormPrueba : public Form {
 public:
  FormPrueba() : Form("FormPrueba") {}
  Matriz<CommandButton> cmd{*this, "cmd", {0, 1}};
};

TEST(Form, ShowsModalWithDriver) {
  auto f = std::make_shared<FormPrueba>();
  int clics = 0;
  f->cmd.Click = [&](int16_t i) { clics += i + 1; };
  ConductorPrueba conductor([](Form& form) { form.Control_("CMD", 1).Clic(); });
  f->Show(vbModal);
  EXPECT_EQ(2, clics);
  EXPECT_FALSE(f->Visible());
}

}  // namespace
}  // namespace plataforma::formas
