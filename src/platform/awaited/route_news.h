#pragma once
// Tells that the kernel's links, addresses or routes have changed: a
// routing socket that becomes readable, so the routes are read again only then.
namespace vorl {

class RouteNews {
 public:
  RouteNews();
  ~RouteNews();
  RouteNews(const RouteNews&) = delete;
  RouteNews& operator=(const RouteNews&) = delete;

  // -1 where the kernel would not give one: the routes are looked at instead.
  int Descriptor() const { return socket_; }
  // Reads what was told, without waiting.
  void Take();

 private:
  int socket_ = -1;
};

}  // namespace vorl
