// Lays a built node tree out as another layout file places the same nodes: a screen of another
// shape moves its widgets without building them again.
#pragma once

namespace engine {

class Node;

// `live` and each of its descendants that `model`'s tree names alike (child by child, by name)
// take the model's place: position, anchor, scale, rotation, a panel's size and image and a
// label's alignment. What the game sets itself (texts, pictures of sprites and buttons,
// visibility, colour) stays.
void placeLike(Node& live, const Node& model);

}  // namespace engine
