// See MultiplayerHelp.h.
MultiplayerHelp { components: ["IngameTVScreensSNL", "SNL::MultiplayerHelpSNL"] }
