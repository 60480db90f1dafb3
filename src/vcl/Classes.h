// Lists of text lines. A text box keeps its lines in one of two ways: a
// plain list (TStringList) or a view over the document of the control that
// shows them (each backend has its own); both offer the same operations
// through TStrings.
#pragma once

#include "System.h"

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace vcl {

class TStrings {
 public:
  virtual ~TStrings() = default;
  TStrings() = default;
  TStrings(const TStrings&) = delete;
  TStrings& operator=(const TStrings&) = delete;

  virtual int Count() const = 0;
  // The line at Index (from 0); throws std::out_of_range outside [0, Count()).
  virtual String Strings(int Index) const = 0;
  // Appends S as the new last line.
  virtual void Add(const String& S);
  // Appends text made of lines, each ending in '\n' (a missing break after
  // the last line is implied); an empty text adds nothing.
  virtual void AddText(std::u16string_view Text) = 0;
  // A long text given a piece at a time: it calls Put with each piece, in
  // order. A piece may end anywhere, even inside a surrogate pair.
  using TTextPieces = std::function<void(const std::function<void(std::u16string_view)>& Put)>;
  // Appends a text of Length code units that Pieces gives, so that a long
  // text goes into the box's own storage without a whole copy on the way. A
  // box may ask for the pieces twice (to measure them, then to store them);
  // Pieces gives the same ones each time.
  virtual void AddText(std::size_t Length, const TTextPieces& Pieces);
  virtual void Clear() = 0;

  // Between these, changes may be gathered and applied once at the end;
  // reads still see every change. Calls nest.
  void BeginUpdate();
  void EndUpdate();
  bool Updating() const { return updateCount_ > 0; }

 protected:
  virtual void UpdateStarted() {}
  virtual void UpdateEnded() {}

 private:
  int updateCount_ = 0;
};

class TStringList final : public TStrings {
 public:
  int Count() const override { return static_cast<int>(items_.size()); }
  String Strings(int Index) const override;
  void Add(const String& S) override { items_.push_back(S); }
  void AddText(std::u16string_view Text) override;
  void Clear() override { items_.clear(); }

 private:
  std::vector<String> items_;
};

}  // namespace vcl
