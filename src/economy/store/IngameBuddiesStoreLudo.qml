// See BuddiesStoreScreen.h: the store in a Ludo match.
BuddiesStoreScreen { room: "backdrops/ludo" }
