# The developer menu (development builds in the developer configuration
# only): an open button in the settings page's corner and a page of test
# commands over it.
object Dev
  component RectTransform anchorMin=0,0 anchorMax=1,1
  component CMenuDev panel=@Panel openButton=@Open
    btnDevAddCoins=@Panel/DevAddCoins
    btnDevClearCoins=@Panel/DevClearCoins
    btnDevAddDrinks=@Panel/DevAddDrinks
    btnDevClearDrinks=@Panel/DevClearDrinks
    btnDevAddTokens=@Panel/DevAddTokens
    btnDevClearTokens=@Panel/DevClearTokens
    btnDevDisplayOn=@Panel/DevDisplayOn
    btnDevDisplayOff=@Panel/DevDisplayOff
    btnToggleDebugMemoryDisplay=@Panel/ToggleDebugMemoryDisplay
    btnEndlessUnlockCas=@Panel/EndlessUnlockCas
    btnEndlessPurchaseCas=@Panel/EndlessPurchaseCas
    btnEndlessResetCas=@Panel/EndlessResetCas
    btnEndlessUnlockTricks=@Panel/EndlessUnlockTricks
    btnEndlessPurchaseTricks=@Panel/EndlessPurchaseTricks
    btnEndlessResetTricks=@Panel/EndlessResetTricks
    btnEndlessUnlockTrickUpgrades=@Panel/EndlessUnlockTrickUpgrades
    btnEndlessPurchaseTrickUpgrades=@Panel/EndlessPurchaseTrickUpgrades
    btnEndlessResetTrickUpgrades=@Panel/EndlessResetTrickUpgrades
    btnEndlessUnlockPerkUpgrades=@Panel/EndlessUnlockPerkUpgrades
    btnEndlessPurchasePerkUpgrades=@Panel/EndlessPurchasePerkUpgrades
    btnEndlessResetPerkUpgrades=@Panel/EndlessResetPerkUpgrades
    btnEndlessUnlockAll=@Panel/EndlessUnlockAll
    btnEndlessPurchaseAll=@Panel/EndlessPurchaseAll
    btnEndlessResetAll=@Panel/EndlessResetAll
    btnSetEndlessProgression50=@Panel/SetEndlessProgression50
    btnSetEndlessProgression100=@Panel/SetEndlessProgression100
    btnCareerUnlock=@Panel/CareerUnlock
    btnCareerPurchase=@Panel/CareerPurchase
    btnCareerBeatGoals=@Panel/CareerBeatGoals
    btnCareerResetGoals=@Panel/CareerResetGoals
    btnCareerReset=@Panel/CareerReset
    btnSetCareerProgression50=@Panel/SetCareerProgression50
    btnSetCareerProgression100=@Panel/SetCareerProgression100
    btnDevResetPlayerPrefs=@Panel/DevResetPlayerPrefs
    btnOpen=@Open
    btnBack=@Panel/Back
  object Open
    component RectTransform anchorMin=0,0 anchorMax=0,0 pivot=0,0 anchoredPosition=16,16 sizeDelta=110,48
    component UiImage color=#F24033FF
    component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
    object Label
      component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
      component UiText text="Dev" fontSize=24 font=DejaVuSans-Bold
  object Panel active=false
    component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=-40,-140 anchoredPosition=0,-50
    component UiImage color=#101418F0
    object DevAddCoins
      component RectTransform anchorMin=0.000,1 anchorMax=0.167,1 pivot=0.5,1 anchoredPosition=0,-12 sizeDelta=-12,58
      component UiImage color=#3FB8FFFF
      component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
      object Label
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="+10000 Coins" fontSize=18 font=DejaVuSans-Bold
    object DevClearCoins
      component RectTransform anchorMin=0.167,1 anchorMax=0.333,1 pivot=0.5,1 anchoredPosition=0,-12 sizeDelta=-12,58
      component UiImage color=#F24033FF
      component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
      object Label
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="Clear Coins" fontSize=18 font=DejaVuSans-Bold
    object DevAddDrinks
      component RectTransform anchorMin=0.333,1 anchorMax=0.500,1 pivot=0.5,1 anchoredPosition=0,-12 sizeDelta=-12,58
      component UiImage color=#3FB8FFFF
      component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
      object Label
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="+10000 Drinks" fontSize=18 font=DejaVuSans-Bold
    object DevClearDrinks
      component RectTransform anchorMin=0.500,1 anchorMax=0.667,1 pivot=0.5,1 anchoredPosition=0,-12 sizeDelta=-12,58
      component UiImage color=#F24033FF
      component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
      object Label
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="Clear Drinks" fontSize=18 font=DejaVuSans-Bold
    object DevAddTokens
      component RectTransform anchorMin=0.667,1 anchorMax=0.833,1 pivot=0.5,1 anchoredPosition=0,-12 sizeDelta=-12,58
      component UiImage color=#3FB8FFFF
      component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
      object Label
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="+1000 Tokens" fontSize=18 font=DejaVuSans-Bold
    object DevClearTokens
      component RectTransform anchorMin=0.833,1 anchorMax=1.000,1 pivot=0.5,1 anchoredPosition=0,-12 sizeDelta=-12,58
      component UiImage color=#F24033FF
      component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
      object Label
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="Clear Tokens" fontSize=18 font=DejaVuSans-Bold
    object DevDisplayOn
      component RectTransform anchorMin=0.000,1 anchorMax=0.167,1 pivot=0.5,1 anchoredPosition=0,-78 sizeDelta=-12,58
      component UiImage color=#3FB8FFFF
      component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
      object Label
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="HUD Dev On" fontSize=18 font=DejaVuSans-Bold
    object DevDisplayOff
      component RectTransform anchorMin=0.167,1 anchorMax=0.333,1 pivot=0.5,1 anchoredPosition=0,-78 sizeDelta=-12,58
      component UiImage color=#3FB8FFFF
      component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
      object Label
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="HUD Dev Off" fontSize=18 font=DejaVuSans-Bold
    object EndlessUnlockCas
      component RectTransform anchorMin=0.333,1 anchorMax=0.500,1 pivot=0.5,1 anchoredPosition=0,-78 sizeDelta=-12,58
      component UiImage color=#3FB8FFFF
      component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
      object Label
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="Unlock Gear" fontSize=18 font=DejaVuSans-Bold
    object EndlessPurchaseCas
      component RectTransform anchorMin=0.500,1 anchorMax=0.667,1 pivot=0.5,1 anchoredPosition=0,-78 sizeDelta=-12,58
      component UiImage color=#3FB8FFFF
      component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
      object Label
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="Buy Gear" fontSize=18 font=DejaVuSans-Bold
    object EndlessResetCas
      component RectTransform anchorMin=0.667,1 anchorMax=0.833,1 pivot=0.5,1 anchoredPosition=0,-78 sizeDelta=-12,58
      component UiImage color=#F24033FF
      component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
      object Label
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="Reset Gear" fontSize=18 font=DejaVuSans-Bold
    object EndlessUnlockTricks
      component RectTransform anchorMin=0.833,1 anchorMax=1.000,1 pivot=0.5,1 anchoredPosition=0,-78 sizeDelta=-12,58
      component UiImage color=#3FB8FFFF
      component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
      object Label
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="Unlock Tricks" fontSize=18 font=DejaVuSans-Bold
    object EndlessPurchaseTricks
      component RectTransform anchorMin=0.000,1 anchorMax=0.167,1 pivot=0.5,1 anchoredPosition=0,-144 sizeDelta=-12,58
      component UiImage color=#3FB8FFFF
      component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
      object Label
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="Buy Tricks" fontSize=18 font=DejaVuSans-Bold
    object EndlessResetTricks
      component RectTransform anchorMin=0.167,1 anchorMax=0.333,1 pivot=0.5,1 anchoredPosition=0,-144 sizeDelta=-12,58
      component UiImage color=#F24033FF
      component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
      object Label
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="Reset Tricks" fontSize=18 font=DejaVuSans-Bold
    object EndlessUnlockTrickUpgrades
      component RectTransform anchorMin=0.333,1 anchorMax=0.500,1 pivot=0.5,1 anchoredPosition=0,-144 sizeDelta=-12,58
      component UiImage color=#3FB8FFFF
      component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
      object Label
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="Unlock Upgrades" fontSize=18 font=DejaVuSans-Bold
    object EndlessPurchaseTrickUpgrades
      component RectTransform anchorMin=0.500,1 anchorMax=0.667,1 pivot=0.5,1 anchoredPosition=0,-144 sizeDelta=-12,58
      component UiImage color=#3FB8FFFF
      component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
      object Label
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="Buy Upgrades" fontSize=18 font=DejaVuSans-Bold
    object EndlessResetTrickUpgrades
      component RectTransform anchorMin=0.667,1 anchorMax=0.833,1 pivot=0.5,1 anchoredPosition=0,-144 sizeDelta=-12,58
      component UiImage color=#F24033FF
      component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
      object Label
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="Reset Upgrades" fontSize=18 font=DejaVuSans-Bold
    object EndlessUnlockPerkUpgrades
      component RectTransform anchorMin=0.833,1 anchorMax=1.000,1 pivot=0.5,1 anchoredPosition=0,-144 sizeDelta=-12,58
      component UiImage color=#3FB8FFFF
      component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
      object Label
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="Unlock Perks" fontSize=18 font=DejaVuSans-Bold
    object EndlessPurchasePerkUpgrades
      component RectTransform anchorMin=0.000,1 anchorMax=0.167,1 pivot=0.5,1 anchoredPosition=0,-210 sizeDelta=-12,58
      component UiImage color=#3FB8FFFF
      component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
      object Label
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="Buy Perks" fontSize=18 font=DejaVuSans-Bold
    object EndlessResetPerkUpgrades
      component RectTransform anchorMin=0.167,1 anchorMax=0.333,1 pivot=0.5,1 anchoredPosition=0,-210 sizeDelta=-12,58
      component UiImage color=#F24033FF
      component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
      object Label
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="Reset Perks" fontSize=18 font=DejaVuSans-Bold
    object EndlessUnlockAll
      component RectTransform anchorMin=0.333,1 anchorMax=0.500,1 pivot=0.5,1 anchoredPosition=0,-210 sizeDelta=-12,58
      component UiImage color=#3FB8FFFF
      component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
      object Label
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="Unlock All" fontSize=18 font=DejaVuSans-Bold
    object EndlessPurchaseAll
      component RectTransform anchorMin=0.500,1 anchorMax=0.667,1 pivot=0.5,1 anchoredPosition=0,-210 sizeDelta=-12,58
      component UiImage color=#3FB8FFFF
      component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
      object Label
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="Buy All" fontSize=18 font=DejaVuSans-Bold
    object EndlessResetAll
      component RectTransform anchorMin=0.667,1 anchorMax=0.833,1 pivot=0.5,1 anchoredPosition=0,-210 sizeDelta=-12,58
      component UiImage color=#F24033FF
      component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
      object Label
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="Reset All" fontSize=18 font=DejaVuSans-Bold
    object SetEndlessProgression50
      component RectTransform anchorMin=0.833,1 anchorMax=1.000,1 pivot=0.5,1 anchoredPosition=0,-210 sizeDelta=-12,58
      component UiImage color=#3FB8FFFF
      component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
      object Label
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="Endless 50%" fontSize=18 font=DejaVuSans-Bold
    object SetEndlessProgression100
      component RectTransform anchorMin=0.000,1 anchorMax=0.167,1 pivot=0.5,1 anchoredPosition=0,-276 sizeDelta=-12,58
      component UiImage color=#3FB8FFFF
      component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
      object Label
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="Endless 100%" fontSize=18 font=DejaVuSans-Bold
    object CareerUnlock
      component RectTransform anchorMin=0.167,1 anchorMax=0.333,1 pivot=0.5,1 anchoredPosition=0,-276 sizeDelta=-12,58
      component UiImage color=#3FB8FFFF
      component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
      object Label
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="Career Unlock" fontSize=18 font=DejaVuSans-Bold
    object CareerPurchase
      component RectTransform anchorMin=0.333,1 anchorMax=0.500,1 pivot=0.5,1 anchoredPosition=0,-276 sizeDelta=-12,58
      component UiImage color=#3FB8FFFF
      component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
      object Label
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="Career Buy" fontSize=18 font=DejaVuSans-Bold
    object CareerBeatGoals
      component RectTransform anchorMin=0.500,1 anchorMax=0.667,1 pivot=0.5,1 anchoredPosition=0,-276 sizeDelta=-12,58
      component UiImage color=#3FB8FFFF
      component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
      object Label
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="Career Beat" fontSize=18 font=DejaVuSans-Bold
    object CareerResetGoals
      component RectTransform anchorMin=0.667,1 anchorMax=0.833,1 pivot=0.5,1 anchoredPosition=0,-276 sizeDelta=-12,58
      component UiImage color=#F24033FF
      component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
      object Label
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="Career Reset Goals" fontSize=18 font=DejaVuSans-Bold
    object CareerReset
      component RectTransform anchorMin=0.833,1 anchorMax=1.000,1 pivot=0.5,1 anchoredPosition=0,-276 sizeDelta=-12,58
      component UiImage color=#F24033FF
      component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
      object Label
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="Career Reset" fontSize=18 font=DejaVuSans-Bold
    object SetCareerProgression50
      component RectTransform anchorMin=0.000,1 anchorMax=0.167,1 pivot=0.5,1 anchoredPosition=0,-342 sizeDelta=-12,58
      component UiImage color=#3FB8FFFF
      component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
      object Label
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="Career 50%" fontSize=18 font=DejaVuSans-Bold
    object SetCareerProgression100
      component RectTransform anchorMin=0.167,1 anchorMax=0.333,1 pivot=0.5,1 anchoredPosition=0,-342 sizeDelta=-12,58
      component UiImage color=#3FB8FFFF
      component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
      object Label
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="Career 100%" fontSize=18 font=DejaVuSans-Bold
    object DevResetPlayerPrefs
      component RectTransform anchorMin=0.333,1 anchorMax=0.500,1 pivot=0.5,1 anchoredPosition=0,-342 sizeDelta=-12,58
      component UiImage color=#F24033FF
      component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
      object Label
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="Delete Save" fontSize=18 font=DejaVuSans-Bold
    object ToggleDebugMemoryDisplay
      component RectTransform anchorMin=0.667,1 anchorMax=0.833,1 pivot=0.5,1 anchoredPosition=0,-342 sizeDelta=-12,58
      component UiImage color=#3FB8FFFF
      component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
      object Label
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="Memory" fontSize=18 font=DejaVuSans-Bold
    object Back
      component RectTransform anchorMin=0.500,1 anchorMax=0.667,1 pivot=0.5,1 anchoredPosition=0,-342 sizeDelta=-12,58
      component UiImage color=#3FB8FFFF
      component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
      object Label
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="Back" fontSize=18 font=DejaVuSans-Bold
