# The page of the daily challenge page: its screen's widgets come with it.
object DailyChallenge active=false
  component RectTransform anchorMin=0,0 anchorMax=1,1
  component CMenuDailyChallenge IncludeBackdrop=true
