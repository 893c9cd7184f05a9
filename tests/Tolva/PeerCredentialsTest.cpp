#include "Tolva/PeerCredentials.hpp"

#include "OtherUser.hpp"
#include "Support/TempFolder.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace tolva::Tolva;

TEST(PeerCredentialsTest, APeerOfTheSameUserIsRecognised) {
  int pair[2];
  ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
  EXPECT_EQ(peerUserID(pair[0]), geteuid());
  EXPECT_TRUE(peerIsSameUser(pair[0]));
  EXPECT_TRUE(peerIsSameUser(pair[1]));
  close(pair[0]);
  close(pair[1]);
}

TEST(PeerCredentialsTest, ASocketWithoutAPeerIsNeverTakenForTheSameUser) {
  const int unconnected = socket(AF_UNIX, SOCK_STREAM, 0);
  EXPECT_EQ(peerUserID(unconnected), std::nullopt);
  EXPECT_FALSE(peerIsSameUser(unconnected));
  close(unconnected);
  EXPECT_FALSE(peerIsSameUser(-1));
}

TEST(PeerCredentialsTest, APeerOfAnotherUserIsRefused) {
  if (!canBecomeAnotherUser()) GTEST_SKIP() << "switching users needs root";
  TempFolder folder;
  std::filesystem::permissions(folder.path(), std::filesystem::perms(0755));
  const auto path = folder.path() / "peer";
  const int listener = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
  ASSERT_EQ(bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(chmod(path.c_str(), 0777), 0);
  ASSERT_EQ(listen(listener, 1), 0);

  const pid_t child = startAsNobody([&] {
    const int socket = connectTo(path);
    if (socket < 0) return 2;
    char byte;
    (void)read(socket, &byte, 1);  // until the parent lets go
    return 0;
  });
  const int accepted = accept(listener, nullptr, nullptr);
  ASSERT_GE(accepted, 0);
  EXPECT_EQ(peerUserID(accepted), nobodyUser);
  EXPECT_FALSE(peerIsSameUser(accepted));
  close(accepted);
  close(listener);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_EQ(WEXITSTATUS(status), 0);
}
