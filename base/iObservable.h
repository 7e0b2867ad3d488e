#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/Exporta.h"
#include "base/iObserver.h"
#include "plataforma/Objeto.h"
#include "plataforma/Variant.h"

namespace QZBASE_API QZBase {

// The observable interface. Every member does nothing here: no class of the
// system implements it, and countObserver is 0 and hasChanged False.
class iObservable : public plataforma::Objeto {
 public:
  virtual void addObserver(std::shared_ptr<iObserver> p_obs, const std::string& p_strClave);
  virtual void deleteObserver(std::shared_ptr<iObserver> p_obj, const std::string& p_strClave);
  virtual void deleteObservers();
  virtual int16_t countObserver();
  virtual void setChanged();
  virtual void clearChanged();
  virtual bool hasChanged();
  virtual void notifyObservers(plataforma::Variant& p_varDatos);
};

}  // namespace QZBase
