#include "Tolva/CommandLine.hpp"

#include <gtest/gtest.h>

using namespace tolva::Tolva;

TEST(CommandLineTest, FilesAreMadeAbsoluteInOrderAndOptionsAreNotFiles) {
  struct Case {
    QStringList arguments;
    QStringList files;
  };
  const std::vector<Case> cases{
      {{"tolva"}, {}},
      {{"tolva", "a.m4a", "/music/b.wav"}, {"/home/dana/a.m4a", "/music/b.wav"}},
      {{"tolva", "--verbose", "../c.mov", "sub/./d.wav"}, {"/home/c.mov", "/home/dana/sub/d.wav"}},
      {{"tolva", "--", "-odd.wav", "--"}, {"/home/dana/-odd.wav", "/home/dana/--"}},
      {{"tolva", ""}, {}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(filesFromArguments(c.arguments, "/home/dana"), c.files) << c.arguments.join(' ').toStdString();
}
