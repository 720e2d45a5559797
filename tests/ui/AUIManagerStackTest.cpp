// The history stack: bottom first, empty values instead of failures when empty.
#include "ui/AUIManagerStack.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/AUIManager.h"

namespace {

using Tarvel::UI::AUIManager;

TEST(AUIManagerStackTest, PopAndPeekAnswerTheEmptyValueWhenEmpty) {
  AUIManager::Stack<std::string> stack;
  EXPECT_EQ(stack.Pop(), "");
  EXPECT_EQ(stack.Peek(), "");
  EXPECT_EQ(stack.Count(), 0);
}

TEST(AUIManagerStackTest, PushPopAndPeekWorkOnTheTop) {
  AUIManager::Stack<std::string> stack;
  stack.Push("a");
  stack.Push("b");
  EXPECT_EQ(stack.Peek(), "b");
  EXPECT_EQ(stack.Count(), 2);
  EXPECT_EQ(stack.Pop(), "b");
  EXPECT_EQ(stack.Pop(), "a");
  EXPECT_EQ(stack.Count(), 0);
}

TEST(AUIManagerStackTest, RemoveTakesTheFirstOccurrenceFromTheBottom) {
  AUIManager::Stack<std::string> stack;
  for (const char* item : {"a", "b", "a", "c"}) stack.Push(item);
  EXPECT_TRUE(stack.Remove("a"));
  EXPECT_EQ(std::vector<std::string>(stack.begin(), stack.end()), (std::vector<std::string>{"b", "a", "c"}));
  EXPECT_EQ(stack[0], "b");
  EXPECT_FALSE(stack.Remove("z"));
  stack.Clear();
  EXPECT_EQ(stack.Count(), 0);
}

TEST(AUIManagerStackTest, ACopyOfAnotherStackConvertsEachElementBottomToTop) {
  AUIManager::Stack<const char*> untyped;
  untyped.Push("root");
  untyped.Push("top");
  AUIManager::Stack<std::string> typed(untyped);
  EXPECT_EQ(typed[0], "root");
  EXPECT_EQ(typed.Peek(), "top");
}

}  // namespace
