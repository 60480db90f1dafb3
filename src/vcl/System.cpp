/*
 * Gives integers as decimal text and keeps each component in its owner's list: it joins the list
 * when built, and when destroyed frees its own components first and then leaves the list.
 */
#include "System.h"

#include <algorithm>

namespace vcl {

String IntToStr(long long value) {
  const std::string digits = std::to_string(value);
  // The digits and the minus sign are ASCII, so widening each char gives the same code unit.
  return String(std::u16string(digits.begin(), digits.end()));
}

TComponent::TComponent(TComponent* Owner) : owner_(Owner) {
  if (owner_) owner_->components_.push_back(this);
}

TComponent::~TComponent() {
  DestroyComponents();
  if (owner_) {
    auto& siblings = owner_->components_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
}

void TComponent::DestroyComponents() {
  // Each one leaves the list as it goes.
  while (!components_.empty()) delete components_.back();
}

}  // namespace vcl
