#include "services/CircularLinkedList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

using Brannock::Services::ArgumentException;
using Brannock::Services::ArgumentNullException;
using Brannock::Services::ArgumentOutOfRangeException;
using Brannock::Services::CircularLinkedList;
using Brannock::Services::InvalidOperationException;
using Brannock::Services::NotSupportedException;

namespace {

using Ring = CircularLinkedList<std::string>;

std::vector<std::string> Forward(const Ring& ring) {
  std::vector<std::string> values;
  for (const std::string& value : ring.GetEnumerator()) values.push_back(value);
  return values;
}

std::vector<std::string> Backward(const Ring& ring) {
  std::vector<std::string> values;
  for (const std::string& value : ring.GetReverseEnumerator()) values.push_back(value);
  return values;
}

// Following Next from the first node visits Count nodes and comes back, every link is mirrored
// by Previous, and the first node's Previous is the last node.
void ExpectSoundRing(const Ring& ring) {
  if (ring.Count() == 0) {
    EXPECT_EQ(ring.First(), nullptr);
    EXPECT_EQ(ring.Last(), nullptr);
    return;
  }
  ASSERT_NE(ring.First(), nullptr);
  EXPECT_EQ(ring.First()->Previous(), ring.Last());
  EXPECT_EQ(ring.Last()->Next(), ring.First());
  const Ring::Node* node = ring.First();
  for (int step = 0; step < ring.Count(); ++step) {
    EXPECT_EQ(node->Next()->Previous(), node);
    node = node->Next();
  }
  EXPECT_EQ(node, ring.First());
}

template <class Error, class Call>
std::string ErrorText(Call call) {
  try {
    call();
  } catch (const Error& error) {
    return error.what();
  }
  return "no error";
}

using Strings = std::vector<std::string>;

}  // namespace

TEST(CircularLinkedListTest, WalksForwardsAndBackwardsWithWrapAround) {
  Ring ring(Strings{"A", "B", "C"});

  EXPECT_EQ(ring.Count(), 3);
  EXPECT_EQ(Forward(ring), (Strings{"A", "B", "C"}));
  EXPECT_EQ(Backward(ring), (Strings{"C", "B", "A"}));
  EXPECT_EQ(ring.First()->Previous()->Value(), "C");
  EXPECT_EQ(ring.Last()->Next()->Value(), "A");
  ExpectSoundRing(ring);
}

TEST(CircularLinkedListTest, TheOnlyNodeIsItsOwnNeighbour) {
  for (bool atFront : {false, true}) {
    Ring ring;
    if (atFront) {
      ring.AddFirst("A");
    } else {
      ring.AddLast("A");
    }
    ASSERT_EQ(ring.Count(), 1);
    EXPECT_EQ(ring.First(), ring.Last());
    EXPECT_EQ(ring.First()->Next(), ring.First());
    EXPECT_EQ(ring.First()->Previous(), ring.First());
  }
}

TEST(CircularLinkedListTest, IndexCountsStepsFromTheFirstNode) {
  Ring ring{"A", "B", "C"};

  EXPECT_EQ(ring[0], ring.First());
  EXPECT_EQ(ring[1]->Value(), "B");
  EXPECT_EQ(ring[ring.Count() - 1], ring.Last());
  for (int index : {-1, 3, 100}) {
    EXPECT_EQ(ErrorText<ArgumentOutOfRangeException>([&] { (void)ring[index]; }), "index") << index;
  }
  EXPECT_EQ(ErrorText<ArgumentOutOfRangeException>([] { (void)Ring()[0]; }), "index");
}

TEST(CircularLinkedListTest, AddingAtTheEndsMovesFirstAndLast) {
  Ring ring{"B"};
  ring.AddFirst("A");
  ring.AddLast("C");
  ring.Add("D");

  EXPECT_EQ(Forward(ring), (Strings{"A", "B", "C", "D"}));
  EXPECT_EQ(ring.First()->Value(), "A");
  EXPECT_EQ(ring.Last()->Value(), "D");
  EXPECT_FALSE(ring.IsReadOnly());
  ExpectSoundRing(ring);
}

TEST(CircularLinkedListTest, AddBeforeTheFirstAndAfterTheLastMoveTheEnds) {
  Ring ring{"A", "B"};
  ring.AddBefore(ring.First(), "X");
  ring.AddAfter(ring.Last(), "Y");

  EXPECT_EQ(ring.First()->Value(), "X");
  EXPECT_EQ(ring.Last()->Value(), "Y");
  EXPECT_EQ(Forward(ring), (Strings{"X", "A", "B", "Y"}));
  ExpectSoundRing(ring);
}

TEST(CircularLinkedListTest, AddInsideTheRingKeepsTheEnds) {
  Ring ring{"A", "C"};
  ring.AddAfter(ring.First(), "B");
  ring.AddBefore(ring.Last(), "b");

  EXPECT_EQ(Forward(ring), (Strings{"A", "B", "b", "C"}));
  EXPECT_EQ(ring.First()->Value(), "A");
  EXPECT_EQ(ring.Last()->Value(), "C");
  ExpectSoundRing(ring);
}

TEST(CircularLinkedListTest, AddByItemPlacesBesideTheFirstMatch) {
  Ring ring{"A", "B", "A"};
  ring.AddAfter(std::string("A"), "after");
  ring.AddBefore(std::string("A"), "before");

  EXPECT_EQ(Forward(ring), (Strings{"before", "A", "after", "B", "A"}));
  EXPECT_EQ(ring.First()->Value(), "before");
  ExpectSoundRing(ring);
}

TEST(CircularLinkedListTest, AddBesideAMissingItemFails) {
  Ring ring{"A"};
  const std::string text = "existingItem doesn't exist in the list";

  EXPECT_EQ(ErrorText<ArgumentException>([&] { ring.AddAfter(std::string("Z"), "X"); }), text);
  EXPECT_EQ(ErrorText<ArgumentException>([&] { ring.AddBefore(std::string("Z"), "X"); }), text);
  EXPECT_EQ(ErrorText<ArgumentException>([] { Ring().AddAfter(std::string("Z"), "X"); }), text);
  EXPECT_EQ(Forward(ring), (Strings{"A"}));
}

TEST(CircularLinkedListTest, AddBesideAMissingOrForeignNodeFails) {
  Ring ring{"A"};
  Ring other{"A"};
  const std::string foreign = "Node doesn't belongs to this list";

  EXPECT_EQ(ErrorText<ArgumentNullException>([&] { ring.AddAfter(nullptr, "X"); }), "node");
  EXPECT_EQ(ErrorText<ArgumentNullException>([&] { ring.AddBefore(nullptr, "X"); }), "node");
  EXPECT_EQ(ErrorText<InvalidOperationException>([&] { ring.AddAfter(other.First(), "X"); }), foreign);
  EXPECT_EQ(ErrorText<InvalidOperationException>([&] { ring.AddBefore(other.First(), "X"); }), foreign);
  EXPECT_EQ(ErrorText<InvalidOperationException>([&] { Ring().AddAfter(other.First(), "X"); }), foreign);
  EXPECT_EQ(ring.Count(), 1);
  EXPECT_EQ(other.Count(), 1);
}

TEST(CircularLinkedListTest, ArgumentErrorsNameTheArgument) {
  try {
    Ring ring{"A"};
    ring.AddAfter(nullptr, "X");
    FAIL() << "no error";
  } catch (const ArgumentNullException& error) {
    EXPECT_EQ(error.ParamName(), "node");
  }
  try {
    (void)Ring()[0];
    FAIL() << "no error";
  } catch (const ArgumentOutOfRangeException& error) {
    EXPECT_EQ(error.ParamName(), "index");
  }
}

TEST(CircularLinkedListTest, RemoveTakesTheFirstOccurrenceAndRemoveAllTakesEvery) {
  Ring ring{"A", "B", "A", "C"};

  EXPECT_TRUE(ring.Remove("A"));
  EXPECT_EQ(Forward(ring), (Strings{"B", "A", "C"}));
  EXPECT_EQ(ring.First()->Value(), "B");
  EXPECT_FALSE(ring.Remove("Z"));

  ring.AddFirst("A");
  ring.RemoveAll("A");
  EXPECT_EQ(Forward(ring), (Strings{"B", "C"}));
  EXPECT_FALSE(ring.Contains("A"));
  ExpectSoundRing(ring);
}

TEST(CircularLinkedListTest, RemovingTheEndsMovesThem) {
  Ring ring{"A", "B", "C"};

  EXPECT_TRUE(ring.RemoveHead());
  EXPECT_EQ(ring.First()->Value(), "B");
  EXPECT_TRUE(ring.RemoveTail());
  EXPECT_EQ(ring.Last()->Value(), "B");
  EXPECT_EQ(ring.Count(), 1);
  ExpectSoundRing(ring);
}

TEST(CircularLinkedListTest, RemovingTheOnlyValueEmptiesTheList) {
  Ring ring{"A"};
  ASSERT_TRUE(ring.Remove("A"));

  EXPECT_EQ(ring.Count(), 0);
  EXPECT_EQ(ring.First(), nullptr);
  EXPECT_EQ(ring.Last(), nullptr);
  EXPECT_TRUE(Forward(ring).empty());
  EXPECT_TRUE(Backward(ring).empty());
  EXPECT_FALSE(ring.Contains("A"));
  EXPECT_FALSE(ring.RemoveHead());
  EXPECT_FALSE(ring.RemoveTail());

  ring.AddLast("B");
  ASSERT_EQ(ring.Count(), 1);
  EXPECT_EQ(ring.First()->Next(), ring.First());
  EXPECT_EQ(ring.First()->Previous(), ring.First());
}

TEST(CircularLinkedListTest, ClearDropsEveryNode) {
  Ring ring{"A", "B", "C"};
  ring.Clear();

  ExpectSoundRing(ring);
  EXPECT_EQ(ring.Count(), 0);
  ring.AddFirst("D");
  EXPECT_EQ(Forward(ring), (Strings{"D"}));
}

TEST(CircularLinkedListTest, SearchesUseTheGivenComparer) {
  auto sameLetters = [](const std::string& left, const std::string& right) {
    return std::equal(left.begin(), left.end(), right.begin(), right.end(),
                      [](char a, char b) { return std::tolower(a) == std::tolower(b); });
  };
  Ring ring(Strings{"Knife", "Rope"}, sameLetters);

  ASSERT_NE(ring.Find("ROPE"), nullptr);
  EXPECT_EQ(ring.Find("ROPE")->Value(), "Rope");
  EXPECT_TRUE(ring.Contains("knife"));
  EXPECT_TRUE(ring.Remove("KNIFE"));
  EXPECT_EQ(Forward(ring), (Strings{"Rope"}));
  EXPECT_EQ(Ring().Find("A"), nullptr);
}

TEST(CircularLinkedListTest, AnEmptyComparerFails) {
  EXPECT_EQ(ErrorText<ArgumentNullException>([] { Ring ring{Ring::Comparer()}; }), "comparer");
  EXPECT_EQ(ErrorText<ArgumentNullException>([] { Ring ring(Strings{"A"}, Ring::Comparer()); }), "comparer");
}

TEST(CircularLinkedListTest, AnEnumerationReadsTheListOnlyWhenItWalks) {
  Ring ring{"A"};
  auto forward = ring.GetEnumerator();
  auto backward = ring.GetReverseEnumerator();
  ring.AddFirst("start");
  ring.AddLast("end");

  Strings seen(forward.begin(), forward.end());
  EXPECT_EQ(seen, (Strings{"start", "A", "end"}));
  Strings seenBack(backward.begin(), backward.end());
  EXPECT_EQ(seenBack, (Strings{"end", "A", "start"}));
}

TEST(CircularLinkedListTest, RestartingAnEnumerationFails) {
  Ring ring{"A", "B"};
  auto values = ring.GetEnumerator();
  (void)values.begin();

  EXPECT_THROW((void)values.begin(), NotSupportedException);
  EXPECT_EQ(Forward(ring), (Strings{"A", "B"}));  // a fresh enumeration still works
}

TEST(CircularLinkedListTest, TheListItselfCanBeWalkedManyTimes) {
  const Ring ring{"A", "B", "C"};

  EXPECT_EQ(Strings(ring.begin(), ring.end()), (Strings{"A", "B", "C"}));
  EXPECT_EQ(std::count(ring.begin(), ring.end(), "B"), 1);
}

TEST(CircularLinkedListTest, CopyToWritesInForwardOrderFromTheIndex) {
  Ring ring{"A", "B"};
  Strings array{"-", "-", "-", "-"};
  ring.CopyTo(&array, 1);
  EXPECT_EQ(array, (Strings{"-", "A", "B", "-"}));

  Strings untouched{"-", "-"};
  Ring().CopyTo(&untouched, 2);
  EXPECT_EQ(untouched, (Strings{"-", "-"}));
}

TEST(CircularLinkedListTest, CopyToRefusesAMissingArrayABadIndexAndTooLittleRoom) {
  Ring ring{"A", "B"};
  Strings array{"-", "-", "-"};

  EXPECT_EQ(ErrorText<ArgumentNullException>([&] { ring.CopyTo(nullptr, 0); }), "array");
  for (int index : {-1, 4}) {
    EXPECT_EQ(ErrorText<ArgumentOutOfRangeException>([&] { ring.CopyTo(&array, index); }), "arrayIndex") << index;
  }
  EXPECT_THROW(ring.CopyTo(&array, 2), ArgumentException);
  EXPECT_EQ(array, (Strings{"-", "-", "-"}));
}

TEST(CircularLinkedListTest, CopiesAreIndependentAndMovesEmptyTheSource) {
  Ring original{"A", "B"};
  Ring copy = original;
  copy.AddLast("C");
  original.Remove("A");

  EXPECT_EQ(Forward(original), (Strings{"B"}));
  EXPECT_EQ(Forward(copy), (Strings{"A", "B", "C"}));
  ExpectSoundRing(copy);

  Ring moved = std::move(copy);
  EXPECT_EQ(Forward(moved), (Strings{"A", "B", "C"}));
  EXPECT_EQ(copy.Count(), 0);  // NOLINT(bugprone-use-after-move): the moved-from list is empty
  copy.AddLast("D");
  EXPECT_EQ(Forward(copy), (Strings{"D"}));

  original = moved;
  EXPECT_EQ(Forward(original), (Strings{"A", "B", "C"}));
  EXPECT_NE(original.First(), moved.First());
}
