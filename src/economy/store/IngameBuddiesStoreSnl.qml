// See BuddiesStoreScreen.h: the store in a Snakes-and-Ladders match, which leads back to the opponent.
BuddiesStoreScreen { room: "backdrops/snl"; components: ["IngameTVScreensSNL", "IngameBuddiesStoreSnl"] }
