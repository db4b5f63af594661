// The challenge popup over a match of Snakes and Ladders, which keeps the match's own controls still.
NewChallengePopUp { components: ["IngameTVScreensSNL", "NewChallengePopUp"] }
