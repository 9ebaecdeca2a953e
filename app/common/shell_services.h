// The services the application registers for the return engine, by name
// ("MainUI"), and the documents collection they share.
#pragma once

#include <QString>
#include <map>

namespace orvanta {

class MainUI;
class TaxDocuments;

class ShellServices {
 public:
  /// The one instance of the process.
  static ShellServices& container();

  /// Registers a service under its name; the registration lasts for the process.
  void addService(const QString& name, MainUI* service);
  /// The service of that name; nullptr when none was registered.
  MainUI* service(const QString& name) const;
  MainUI* mainUI() const { return service("MainUI"); }

  /// The documents collection; nullptr before start-up made it.
  TaxDocuments* documents() const { return documents_; }
  void setDocuments(TaxDocuments* documents) { documents_ = documents; }

 private:
  ShellServices() = default;
  std::map<QString, MainUI*> services_;
  TaxDocuments* documents_ = nullptr;
};

}  // namespace orvanta
