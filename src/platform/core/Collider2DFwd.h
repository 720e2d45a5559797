#pragma once
namespace platform {
class Collider2D;
}
