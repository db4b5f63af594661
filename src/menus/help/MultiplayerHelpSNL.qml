// See MultiplayerHelp.h.
MultiplayerHelp { components: ["SNL::MultiplayerHelpSNL"] }
