#pragma once
// Finding a window's controls by name and clicking them as the user does.
#include <QAbstractButton>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace bq::test {

// The child of `window` with that object name; a test failure when there is none.
template <class T>
T* Child(QWidget* window, const char* name) {
  T* child = window ? window->findChild<T*>(name) : nullptr;
  EXPECT_NE(child, nullptr) << name;
  return child;
}

// A click on a radio button's or check box's indicator.
inline void ClickIndicator(QAbstractButton* button) {
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

}  // namespace bq::test
