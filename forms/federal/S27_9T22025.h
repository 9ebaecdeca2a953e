// Page class of Schedule 27 page 9, the last page of the form image.
#pragma once

namespace morvane {
class Document;
class Page;
}  // namespace morvane

namespace sabrenix {

/// The schedule's last page: no field of its own, one hidden copy of the
/// schedule's print flag.
struct S27_9T22025 {
  static morvane::Page* S27_9_Func(morvane::Document& doc);
};

}  // namespace sabrenix
