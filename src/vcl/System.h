// The basic types the window unit is written in: the UTF-16 string, one
// UTF-16 code unit, rectangles, the object that sends an event, components
// that own other components, and the event signatures the controls call
// their handlers with. No toolkit type appears here or in any header of this
// folder: each backend (qt/, win32/) implements them.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vcl {

using WideChar = char16_t;  // one UTF-16 code unit

// A UTF-16 text. Lengths and positions are counted in code units; texts
// compare code unit for code unit.
class String {
 public:
  String() = default;
  String(const char16_t* text) : text_(text ? text : u"") {}  // NOLINT: as the library's literals
  String(std::u16string text) : text_(std::move(text)) {}     // NOLINT
  explicit String(std::u16string_view text) : text_(text) {}

  int Length() const { return static_cast<int>(text_.size()); }
  bool IsEmpty() const { return text_.empty(); }
  // Null-terminated, valid while the string is unchanged.
  const char16_t* c_str() const { return text_.c_str(); }
  std::u16string_view View() const { return text_; }
  const std::u16string& u16() const { return text_; }

  String& operator+=(const String& more) {
    text_ += more.text_;
    return *this;
  }
  friend String operator+(String a, const String& b) { return a += b; }
  friend bool operator==(const String& a, const String& b) = default;

 private:
  std::u16string text_;
};

// Plain decimal digits, a minus sign for a negative value, no grouping.
String IntToStr(long long value);

// A rectangle as the library keeps it: right and bottom are just outside.
struct TRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
  int Width() const { return Right - Left; }
  int Height() const { return Bottom - Top; }
  friend bool operator==(const TRect&, const TRect&) = default;
};
inline TRect Bounds(int left, int top, int width, int height) { return {left, top, left + width, top + height}; }

class TObject {
 public:
  virtual ~TObject() = default;
  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
};

// A component is owned by another and freed with it; owned components go in
// the reverse order of their creation.
class TComponent : public TObject {
 public:
  explicit TComponent(TComponent* Owner);
  ~TComponent() override;

  std::string Name;  // as the window description names it

 protected:
  // Frees the owned components now; a class whose members they depend on
  // calls it from its own destructor.
  void DestroyComponents();

 private:
  TComponent* owner_;
  std::vector<TComponent*> components_;
};

using TNotifyEvent = std::function<void(TObject* Sender)>;
// Key is the typed code unit; a handler may change it, and 0 swallows it.
using TKeyPressEvent = std::function<void(TObject* Sender, WideChar& Key)>;

// Binds a handler method of a form to an event, as the window description does.
template <class Form>
TNotifyEvent Handler(Form* form, void (Form::*method)(TObject*)) {
  return [form, method](TObject* Sender) { (form->*method)(Sender); };
}
template <class Form>
TKeyPressEvent Handler(Form* form, void (Form::*method)(TObject*, WideChar&)) {
  return [form, method](TObject* Sender, WideChar& Key) { (form->*method)(Sender, Key); };
}

}  // namespace vcl
