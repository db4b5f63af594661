// See SupportForm.h.
SupportForm { components: ["SupportEmailScreen"] }
